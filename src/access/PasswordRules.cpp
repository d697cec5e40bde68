#include "access/PasswordRules.h"

#include "access/AccessTexts.h"
#include "storage/GbkText.h"
#include "storage/RecordCodecs.h"

namespace qinghe {

PasswordPrompt promptFor(bool administrator, std::string_view accessPasswordCopy)
{
    if (administrator)
        return PasswordPrompt::Administrator;
    return accessPasswordCopy == kPasswordNotSet ? PasswordPrompt::NoAccessPassword : PasswordPrompt::Access;
}

std::string_view promptText(PasswordPrompt prompt)
{
    switch (prompt) {
    case PasswordPrompt::Administrator: return texts::kAdminPrompt;
    case PasswordPrompt::Access: return texts::kAccessPrompt;
    case PasswordPrompt::NoAccessPassword: break;
    }
    return texts::kNoAccessPassword;
}

ConfirmOutcome confirmIdentity(const ConfirmInput& input)
{
    if (input.administrator)
        return input.typed == input.adminCopy ? ConfirmOutcome::AdmittedAsAdministrator : ConfirmOutcome::WrongPassword;
    if (input.entryShown && input.typed != input.accessCopy)
        return ConfirmOutcome::WrongPassword;
    return ConfirmOutcome::Admitted;
}

std::optional<std::string_view> newAdminPasswordProblem(std::string_view first, std::string_view second)
{
    const std::size_t length = characterCount(second);
    if (length < 4 || length > 18)
        return texts::kPasswordLength;
    if (first != second)
        return texts::kPasswordsDiffer;
    return storageProblem(first);
}

std::optional<std::string_view> storageProblem(std::string_view text)
{
    const std::optional<std::string> gbk = utf8ToGbk(text);
    if (!gbk)
        return texts::kPasswordUnstorable;
    if (gbk->size() > kSettingsTextLimit)
        return texts::kPasswordTooLong;
    return std::nullopt;
}

} // namespace qinghe
