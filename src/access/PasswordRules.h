#pragma once

#include "access/PasswordDialogState.h"

#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// What the password dialog asks for, by the state of "我是管理员" and the access password.
enum class PasswordPrompt {
    Administrator,    // the administrator password, entry box shown
    Access,           // the access password, entry box shown
    NoAccessPassword, // nothing to type: no access password is set
};
PasswordPrompt promptFor(bool administrator, std::string_view accessPasswordCopy);
std::string_view promptText(PasswordPrompt prompt);

// What "确认" does with the typed password, checked against the dialog's own copies.
enum class ConfirmOutcome {
    WrongPassword,
    Admitted,                // let in without administrator rights
    AdmittedAsAdministrator, // the administrator password was verified
};
struct ConfirmInput {
    bool administrator = false; // "我是管理员" ticked
    bool entryShown = false;    // with no access password the hidden entry is not compared
    std::string_view typed;
    std::string_view adminCopy;
    std::string_view accessCopy;
};
ConfirmOutcome confirmIdentity(const ConfirmInput& input);

// What an accepted password leads to, by what the check is for: a verification with the
// administrator password verifies the administrator; a check before the product panel opens it
// (without verifying).
enum class Admission { Plain, AdministratorVerified, CatalogueEditing };
Admission admissionFor(DialogPurpose purpose, ConfirmOutcome outcome);

// The message refusing a new administrator password typed twice, or nullopt when it can be
// stored: 4 to 18 characters, both entries equal, and a settings record able to hold it.
std::optional<std::string_view> newAdminPasswordProblem(std::string_view first, std::string_view second);
enum class SettingsText { Password, Title };
// The message refusing a text the settings file cannot hold, or nullopt.
std::optional<std::string_view> storageProblem(std::string_view text, SettingsText kind = SettingsText::Password);

// The three boxes of a password change: the current administrator password, and the new
// password twice.
struct PasswordChangeInput {
    std::string_view current;
    std::string_view first;
    std::string_view second;
};
// "修改管理密码": the message refusing the change, in the order the checks are made, or nullopt.
std::optional<std::string_view> adminPasswordChangeProblem(std::string_view adminPassword, const PasswordChangeInput& input);
// "修改访问密码": likewise; an empty new access password is allowed and means none.
std::optional<std::string_view> accessPasswordChangeProblem(std::string_view adminPassword, const PasswordChangeInput& input);
// The access password as stored: an empty one is the not-set text.
std::string_view storedAccessPassword(std::string_view typed);

} // namespace qinghe
