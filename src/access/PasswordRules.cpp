/*
 * Decision functions behind the password dialog and the password and title changes; they write
 * nothing. Each takes typed texts and stored copies and returns an enum, or an optional refusal
 * message. The dialog picks its prompt with promptFor and promptText, judges "确认" with
 * confirmIdentity, and maps the result through admissionFor. Each new password passes length and
 * equality checks and then newPasswordProblem. That step rejects the reserved not-set text and
 * leaves the GBK encoding and size check to storageProblem.
 */
#include "access/PasswordRules.h"

#include "access/AccessTexts.h"
#include "storage/GbkText.h"
#include "storage/RecordCodecs.h"

namespace qinghe {

PasswordPrompt promptFor(bool administrator, std::string_view accessPasswordCopy)
{
    if (administrator)
        return PasswordPrompt::Administrator;
    // An access password stored as the not-set text means there is nothing to ask for, so the
    // dialog hides its entry box.
    return accessPasswordCopy == kPasswordNotSet ? PasswordPrompt::NoAccessPassword : PasswordPrompt::Access;
}

std::string_view promptText(PasswordPrompt prompt)
{
    switch (prompt) {
    case PasswordPrompt::Administrator: return texts::kAdminPrompt;
    case PasswordPrompt::Access: return texts::kAccessPrompt;
    case PasswordPrompt::NoAccessPassword: break;
    }
    // NoAccessPassword breaks out of the switch, so its text is also what any value outside the
    // enum gets.
    return texts::kNoAccessPassword;
}

ConfirmOutcome confirmIdentity(const ConfirmInput& input)
{
    if (input.administrator)
        return input.typed == input.adminCopy ? ConfirmOutcome::AdmittedAsAdministrator : ConfirmOutcome::WrongPassword;
    // With the entry hidden, whatever is in the box is not compared and confirmation admits. A
    // non-administrator is never admitted as administrator here.
    if (input.entryShown && input.typed != input.accessCopy)
        return ConfirmOutcome::WrongPassword;
    return ConfirmOutcome::Admitted;
}

std::string_view purposeValue(DialogPurpose purpose)
{
    // Example: CatalogueEditing gives "xgsp"; Verification gives the empty text.
    return purpose == DialogPurpose::CatalogueEditing ? "xgsp" : "";
}

Admission admissionFor(DialogPurpose purpose, ConfirmOutcome outcome)
{
    // Purpose is tested before outcome, so for catalogue editing even a verified administrator
    // password yields CatalogueEditing, not AdministratorVerified.
    if (purpose == DialogPurpose::CatalogueEditing)
        return Admission::CatalogueEditing;
    if (outcome == ConfirmOutcome::AdmittedAsAdministrator)
        return Admission::AdministratorVerified;
    return Admission::Plain;
}

namespace {

// The settings file keeps "no password yet" as a password text of its own. Stored as the
// administrator password it would make the next start a first run again, and as the access
// password it would mean none, so nobody may choose it.
std::optional<std::string_view> newPasswordProblem(std::string_view password)
{
    if (password == kPasswordNotSet)
        return texts::kPasswordReserved;
    return storageProblem(password);
}

} // namespace

std::optional<std::string_view> newAdminPasswordProblem(std::string_view first, std::string_view second)
{
    // Length is counted in characters on the second entry, and it is checked before equality.
    // Example: first "abcd" and second "abc" get the length message, not the mismatch message.
    const std::size_t length = characterCount(second);
    if (length < 4 || length > 18)
        return texts::kPasswordLength;
    if (first != second)
        return texts::kPasswordsDiffer;
    return newPasswordProblem(first);
}

std::optional<std::string_view> storageProblem(std::string_view text, SettingsText kind)
{
    const bool title = kind == SettingsText::Title;
    const std::optional<std::string> gbk = utf8ToGbk(text);
    // A character GBK cannot encode is reported before any size check.
    if (!gbk)
        return title ? texts::kTitleUnstorable : texts::kPasswordUnstorable;
    // Size is judged on the GBK bytes, where a Chinese character takes two bytes and an ASCII
    // letter one.
    if (gbk->size() > kSettingsTextLimit)
        return title ? texts::kTitleTooLong : texts::kPasswordTooLong;
    return std::nullopt;
}

std::optional<std::string_view> adminPasswordChangeProblem(std::string_view adminPassword, const PasswordChangeInput& input)
{
    // Before any password is set, there is no current one to know.
    if (input.current != adminPassword && adminPassword != kPasswordNotSet)
        return texts::kOldAdminPasswordIncorrect;
    // Unlike newAdminPasswordProblem, length is counted on the first entry here; equality is
    // checked after it.
    const std::size_t length = characterCount(input.first);
    if (length < 4 || length > 18)
        return texts::kPasswordLength;
    if (input.second != input.first)
        return texts::kPasswordsDiffer;
    return newPasswordProblem(input.first);
}

std::optional<std::string_view> accessPasswordChangeProblem(std::string_view adminPassword, const PasswordChangeInput& input)
{
    if (input.current != adminPassword)
        return texts::kAdminPasswordIncorrect;
    // There is no lower bound, so an empty new access password passes. The current box must hold
    // the administrator password, not the old access password.
    if (characterCount(input.first) > 18)
        return texts::kPasswordLength;
    if (input.second != input.first)
        return texts::kPasswordsDiffer;
    return newPasswordProblem(input.first);
}

std::string_view storedAccessPassword(std::string_view typed)
{
    // Empty becomes kPasswordNotSet, the text promptFor tests, so clearing the access password
    // hides the dialog's entry box afterwards. The returned view refers to either `typed` or the
    // constant.
    return typed.empty() ? kPasswordNotSet : typed;
}

} // namespace qinghe
