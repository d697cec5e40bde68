/*
 * Message helpers: every stop message shares one title and icon, a failed start shows its message
 * and refuses the start, and reportWrite turns a write result into a message and a keep-or-drop
 * answer.
 */
#include "session/Messages.h"

#include "storage/StartupTexts.h"
#include "storage/WriteTexts.h"

namespace qinghe {

void showStop(Platform& platform, std::string_view text)
{
    platform.showMessage(std::string(texts::kMessageTitle), std::string(text), MessageIcon::Stop, MessageButtons::Ok);
}

void endWith(Platform& platform, std::string_view message)
{
    showStop(platform, message);
    platform.refuseStart();
}

bool reportWrite(Platform& platform, WriteResult result)
{
    if (result == WriteResult::PrimaryFailed)
        showStop(platform, texts::kWriteFailed);
    else if (result == WriteResult::MirrorFailed)
        showStop(platform, texts::kMirrorWriteFailed);
    // A failed mirror write is reported but returns false, so the caller keeps the change.
    return result == WriteResult::PrimaryFailed;
}

} // namespace qinghe
