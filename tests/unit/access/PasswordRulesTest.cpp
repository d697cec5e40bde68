/*
 * Table-driven tests of the password and settings-text rules. Each case pairs its inputs with the
 * expected problem text, where an empty optional means accepted, or with the expected outcome. The
 * streamed inputs identify the failing case. The cases fix the bounds (4 to 18 characters, a byte
 * limit in the settings encoding) and the order in which the checks run, since only the first
 * problem found is reported.
 */
#include "access/PasswordRules.h"

#include "access/AccessTexts.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(PasswordRulesTest, NewAdministratorPasswordIsCheckedInOrder)
{
    struct Case {
        const char* first;
        const char* second;
        std::optional<std::string_view> problem;
    };
    // The bounds are 4 and 18 characters: "abc" and the 19-digit entry fail on length, while
    // "abcd" and the 18-digit entry pass.
    const Case cases[] = {
        {"abcd", "abcd", std::nullopt},
        {"123456789012345678", "123456789012345678", std::nullopt},
        {"abc", "abc", texts::kPasswordLength},
        {"1234567890123456789", "1234567890123456789", texts::kPasswordLength},
        // The length counts characters, and the second entry decides it.
        {"密码", "密码密码", texts::kPasswordsDiffer},
        {"密码密码", "密码密码", std::nullopt},
        {"abcd", "abce", texts::kPasswordsDiffer},
        // 11 Chinese characters are 22 GBK bytes and fit; 12 do not.
        {"一二三四五六七八九十甲", "一二三四五六七八九十甲", std::nullopt},
        {"一二三四五六七八九十甲乙", "一二三四五六七八九十甲乙", texts::kPasswordTooLong},
        {"ab😀cd", "ab😀cd", texts::kPasswordUnstorable},
        // The settings file's text for "no password yet" would make the next start a first run.
        {"fcbPIYD5210", "fcbPIYD5210", texts::kPasswordReserved},
        {"fcbpiyd5210", "fcbpiyd5210", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(newAdminPasswordProblem(c.first, c.second), c.problem) << c.first << " / " << c.second;
}

// Each case builds its input in the order administrator box, entry shown, typed text,
// administrator password, access copy.
TEST(PasswordRulesTest, ConfirmChecksAgainstTheDialogsCopies)
{
    const std::string_view admin = "abcd";
    const std::string_view access = "1234";
    const std::string_view none = "fcbPIYD5210";
    struct Case {
        bool administrator;
        bool entryShown;
        std::string_view typed;
        std::string_view accessCopy;
        ConfirmOutcome outcome;
    };
    // Only the administrator password admits in administrator mode, so typing the access password
    // there is refused. The comparison is case-sensitive, since "ABCD" is refused.
    const Case cases[] = {
        {true, true, "abcd", access, ConfirmOutcome::AdmittedAsAdministrator},
        {true, true, "ABCD", access, ConfirmOutcome::WrongPassword},
        {true, true, "1234", access, ConfirmOutcome::WrongPassword},
        {false, true, "1234", access, ConfirmOutcome::Admitted},
        {false, true, "abcd", access, ConfirmOutcome::WrongPassword},
        {false, false, "", none, ConfirmOutcome::Admitted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(confirmIdentity({c.administrator, c.entryShown, c.typed, admin, c.accessCopy}), c.outcome) << c.typed;
}

TEST(PasswordRulesTest, PromptFollowsTheBoxAndTheAccessPassword)
{
    // The administrator box always gets the administrator prompt; otherwise the prompt depends on
    // whether an access password is set.
    EXPECT_EQ(promptText(promptFor(true, "fcbPIYD5210")), texts::kAdminPrompt);
    EXPECT_EQ(promptText(promptFor(false, "1234")), texts::kAccessPrompt);
    EXPECT_EQ(promptText(promptFor(false, "fcbPIYD5210")), texts::kNoAccessPassword);
}

TEST(PasswordRulesTest, PasswordChangesAreCheckedInTheirOrder)
{
    using texts::kAdminPasswordIncorrect, texts::kOldAdminPasswordIncorrect, texts::kPasswordLength, texts::kPasswordsDiffer;
    // An empty optional, named so that accepted cases read plainly in the table.
    const std::optional<std::string_view> accepted;
    struct Case {
        const char* what;
        bool administrator; // which change: the administrator password, or the access password
        std::string_view stored;
        PasswordChangeInput input;
        std::optional<std::string_view> problem;
    };
    const Case cases[] = {
        {"wrong current password first", true, "abcd", {"abce", "xy", "z"}, kOldAdminPasswordIncorrect},
        {"no current password before one is set", true, "fcbPIYD5210", {"", "wxyz", "wxyz"}, accepted},
        {"three characters", true, "abcd", {"abcd", "xyz", "xyz"}, kPasswordLength},
        {"four characters", true, "abcd", {"abcd", "wxyz", "wxyz"}, accepted},
        {"eighteen characters", true, "abcd", {"abcd", "123456789012345678", "123456789012345678"}, accepted},
        {"nineteen characters", true, "abcd", {"abcd", "1234567890123456789", "1234567890123456789"}, kPasswordLength},
        {"length before the second entry", true, "abcd", {"abcd", "xyz", "other"}, kPasswordLength},
        {"entries differ", true, "abcd", {"abcd", "wxyz", "wxyZ"}, kPasswordsDiffer},
        {"eleven Chinese characters are too many bytes", true, "abcd",
         {"abcd", "一二三四五六七八九十一二", "一二三四五六七八九十一二"}, texts::kPasswordTooLong},
        {"access: wrong administrator password", false, "abcd", {"1234", "1", "1"}, kAdminPasswordIncorrect},
        {"access: no password before one is set either", false, "fcbPIYD5210", {"", "1", "1"}, kAdminPasswordIncorrect},
        {"access: one character", false, "abcd", {"abcd", "1", "1"}, accepted},
        {"access: empty means none", false, "abcd", {"abcd", "", ""}, accepted},
        {"access: nineteen characters", false, "abcd", {"abcd", "1234567890123456789", "1234567890123456789"}, kPasswordLength},
        {"access: entries differ", false, "abcd", {"abcd", "12", "13"}, kPasswordsDiffer},
        // The text that stands for "not set" would hand the administrator password to anyone,
        // or mean no access password at all.
        {"the not-set text", true, "abcd", {"abcd", "fcbPIYD5210", "fcbPIYD5210"}, texts::kPasswordReserved},
        {"access: the not-set text", false, "abcd", {"abcd", "fcbPIYD5210", "fcbPIYD5210"}, texts::kPasswordReserved},
    };
    for (const Case& c : cases) {
        const auto problem = c.administrator ? adminPasswordChangeProblem(c.stored, c.input)
                                             : accessPasswordChangeProblem(c.stored, c.input);
        EXPECT_EQ(problem, c.problem) << c.what;
    }
    // Storing an empty access password writes the not-set text, while any other text is stored as
    // typed.
    EXPECT_EQ(storedAccessPassword(""), "fcbPIYD5210");
    EXPECT_EQ(storedAccessPassword("1"), "1");
}

TEST(PasswordRulesTest, TitleTheSettingsRecordCannotHoldIsRefusedAsATitle)
{
    // The kind argument chooses which message a failure gets: a title problem is reported as a
    // title problem, while with no kind the password message is used.
    EXPECT_EQ(storageProblem("新华路小卖部", SettingsText::Title), std::nullopt);
    EXPECT_EQ(storageProblem("青禾账簿新华路第一分店小卖部", SettingsText::Title), texts::kTitleTooLong);
    EXPECT_EQ(storageProblem("😀", SettingsText::Title), texts::kTitleUnstorable);
    EXPECT_EQ(storageProblem("😀"), texts::kPasswordUnstorable);
}

} // namespace
} // namespace qinghe
