#pragma once

#include <string>
#include <string_view>

namespace qinghe {

// What an administrator check is for.
enum class DialogPurpose {
    Verification,     // the start, or "管理员验证": an administrator password verifies the administrator
    CatalogueEditing, // "商品数据": the product panel opens, without verifying
};
// The purpose as the original kept it, in the dialog's Tag: "" or "xgsp".
std::string_view purposeValue(DialogPurpose purpose);

// Which button holds the confirm place, the one Enter in a password box presses.
enum class ConfirmPlace {
    Identity,    // "确认": a password to enter, or an administrator check
    NewPassword, // "确定设置": the first run's new administrator password
    Deletion,    // "确认删除": the administrator confirms clearing every record
};

// The password dialog's own copies of the two passwords, which it checks typed passwords
// against, what an administrator check is for, whether the password box is shown (with no
// access password there is nothing to type) and which button confirms.
struct PasswordDialogState {
    DialogPurpose Purpose = DialogPurpose::Verification;
    std::string AdminCopy;
    std::string AccessCopy;
    bool EntryShown = true;
    ConfirmPlace Place = ConfirmPlace::Identity;
};

} // namespace qinghe
