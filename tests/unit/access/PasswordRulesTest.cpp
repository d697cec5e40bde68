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
    };
    for (const Case& c : cases)
        EXPECT_EQ(newAdminPasswordProblem(c.first, c.second), c.problem) << c.first << " / " << c.second;
}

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
    EXPECT_EQ(promptText(promptFor(true, "fcbPIYD5210")), texts::kAdminPrompt);
    EXPECT_EQ(promptText(promptFor(false, "1234")), texts::kAccessPrompt);
    EXPECT_EQ(promptText(promptFor(false, "fcbPIYD5210")), texts::kNoAccessPassword);
}

} // namespace
} // namespace qinghe
