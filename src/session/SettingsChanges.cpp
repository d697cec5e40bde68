#include "session/SettingsChanges.h"

#include "access/AccessTexts.h"
#include "access/SettingsTextStore.h"
#include "session/Messages.h"
#include "storage/StartupTexts.h"

namespace qinghe {

namespace {

// Tells the operator what came of a write that kept the change: success, then a mirror that
// could not follow.
void confirmChange(Platform& platform, WriteResult result)
{
    platform.showMessage(std::string(texts::kMessageTitle), std::string(texts::kPasswordChanged), MessageIcon::Question,
                         MessageButtons::Ok);
    reportWrite(platform, result);
}

bool refuse(Platform& platform, const std::optional<std::string_view>& problem)
{
    if (problem)
        showStop(platform, *problem);
    return problem.has_value();
}

} // namespace

bool changeAdminPassword(Session& session, const PasswordChangeInput& input)
{
    if (refuse(session.platform, adminPasswordChangeProblem(session.access.AdminPassword, input)))
        return false;
    const WriteResult result = storeAdministratorPassword(session.store, session.access, input.first);
    if (result == WriteResult::PrimaryFailed)
        return !reportWrite(session.platform, result);
    session.dialog.AdminCopy = session.access.AdminPassword;
    confirmChange(session.platform, result);
    return true;
}

bool changeAccessPassword(Session& session, const PasswordChangeInput& input)
{
    if (refuse(session.platform, accessPasswordChangeProblem(session.access.AdminPassword, input)))
        return false;
    const WriteResult result = storeAccessPassword(session.store, session.access, storedAccessPassword(input.first));
    if (result == WriteResult::PrimaryFailed)
        return !reportWrite(session.platform, result);
    session.dialog.AccessCopy = session.access.AccessPassword;
    confirmChange(session.platform, result);
    return true;
}

std::optional<std::string> askWindowTitle(Session& session)
{
    if (!session.access.AdministratorVerified) {
        // A button that does nothing looks broken; the operator needs to know what it waits for.
        showStop(session.platform, texts::kTitleNeedsAdministrator);
        return std::nullopt;
    }
    std::string offered = session.access.WindowTitle;
    std::optional<std::string> typed;
    for (;;) {
        typed = session.platform.askText(std::string(texts::kMessageTitle), std::string(texts::kTitlePrompt), offered);
        if (!typed)
            return std::nullopt;
        if (!refuse(session.platform, storageProblem(*typed, SettingsText::Title)))
            break;
        // Offered again as typed, so that a title a little too long is shortened, not typed anew.
        offered = std::move(*typed);
    }
    if (reportWrite(session.platform, storeWindowTitle(session.store, session.access, *typed)))
        return std::nullopt;
    return typed;
}

} // namespace qinghe
