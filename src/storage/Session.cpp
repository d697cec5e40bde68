/*
 * Shows a stop message under the shared title with a single OK button, for any refusal or error.
 */
#include "storage/Session.h"

#include "storage/StartupTexts.h"

namespace qinghe {

void showStop(Platform& platform, std::string_view text)
{
    platform.showMessage(std::string(texts::kMessageTitle), std::string(text), MessageIcon::Stop, MessageButtons::Ok);
}

} // namespace qinghe
