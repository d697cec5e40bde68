/*
 * Tests the password dialog against a session whose stored administrator and access copies are set
 * by the fixture. Each test calls the dialog's free functions and checks which confirm place
 * opens, what each typed password returns, and whether the administrator becomes verified. A test
 * that replaces a stored copy with kPasswordNotSet models a password that was never set. Messages
 * go to the scripted platform's transcript, so an empty transcript means nothing was shown.
 */
#include "FileFixtures.h"
#include "ScriptedFixtures.h"

#include "access/AccessTexts.h"
#include "session/PasswordDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace qinghe {
namespace {

using fixtures::TempFolder;

class PasswordDialog : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the two temp folders and scripted exist before
    // session takes scripted.platform and both paths.
    PasswordDialog() : session(scripted.platform, {program.path(), mirror.path()})
    {
        // These copies are what typed text is compared with: "admin" on the administrator path,
        // "door" on the access path.
        session.dialog.AdminCopy = "admin";
        session.dialog.AccessCopy = "door";
    }

    std::string transcript() const { return scripted.transcript.str(); }

    TempFolder program;
    TempFolder mirror;
    fixtures::Scripted scripted;
    Session session;
};

TEST_F(PasswordDialog, AFirstRunConfirmsWithTheNewPasswordButton)
{
    session.dialog.AdminCopy = std::string(kPasswordNotSet);
    // A true return marks a first run; the dialog then opens on the new-password place rather than
    // on identity.
    EXPECT_TRUE(openDialogAtStart(session));
    EXPECT_EQ(session.dialog.Place, ConfirmPlace::NewPassword);
}

TEST_F(PasswordDialog, ALaterStartConfirmsWithConfirm)
{
    EXPECT_FALSE(openDialogAtStart(session));
    EXPECT_EQ(session.dialog.Place, ConfirmPlace::Identity);
}

TEST_F(PasswordDialog, TheAccessPasswordAdmitsWithoutVerifying)
{
    // The access password only admits: the verified flag stays false and no message is written.
    EXPECT_EQ(confirmDialogPassword(session, false, "door"), DialogAnswer::Admitted);
    EXPECT_FALSE(session.access.AdministratorVerified);
    EXPECT_EQ(transcript(), "");
}

TEST_F(PasswordDialog, AWrongPasswordIsRefusedWithAMessage)
{
    // Each password is refused on the other's path: the administrator text does not admit as
    // access, and the access text does not verify.
    EXPECT_EQ(confirmDialogPassword(session, false, "admin"), DialogAnswer::Refused);
    EXPECT_EQ(confirmDialogPassword(session, true, "door"), DialogAnswer::Refused);
    EXPECT_FALSE(session.access.AdministratorVerified);
    EXPECT_NE(transcript().find(std::string(texts::kWrongPassword)), std::string::npos);
}

TEST_F(PasswordDialog, TheAdministratorPasswordVerifiesTheAdministrator)
{
    EXPECT_EQ(confirmDialogPassword(session, true, "admin"), DialogAnswer::AdministratorVerified);
    EXPECT_TRUE(session.access.AdministratorVerified);
}

TEST_F(PasswordDialog, ACheckBeforeTheProductPanelOpensItWithoutVerifying)
{
    openAdministratorCheck(session, DialogPurpose::CatalogueEditing);
    // The catalogue-editing purpose carries the fixed value checked here, and its answer opens
    // editing without setting the verified flag; the Verification purpose has an empty value and
    // does set it.
    EXPECT_EQ(purposeValue(session.dialog.Purpose), "xgsp");
    EXPECT_EQ(confirmDialogPassword(session, true, "admin"), DialogAnswer::CatalogueEditing);
    EXPECT_FALSE(session.access.AdministratorVerified);
    openAdministratorCheck(session, DialogPurpose::Verification);
    EXPECT_EQ(purposeValue(session.dialog.Purpose), "");
    EXPECT_EQ(confirmDialogPassword(session, true, "admin"), DialogAnswer::AdministratorVerified);
}

TEST_F(PasswordDialog, WithNoAccessPasswordTheBoxIsHiddenAndNotCompared)
{
    session.dialog.AccessCopy = std::string(kPasswordNotSet);
    EXPECT_EQ(chooseIdentity(session, false), PasswordPrompt::NoAccessPassword);
    EXPECT_FALSE(session.dialog.EntryShown);
    // Once the access identity is chosen and the box hidden, any typed text admits.
    EXPECT_EQ(confirmDialogPassword(session, false, "anything"), DialogAnswer::Admitted);
    EXPECT_EQ(chooseIdentity(session, true), PasswordPrompt::Administrator);
    EXPECT_TRUE(session.dialog.EntryShown);
}

TEST_F(PasswordDialog, BeforeAnyChoiceTheShownBoxIsCompared)
{
    session.dialog.AccessCopy = std::string(kPasswordNotSet);
    // Without a chooseIdentity call the box still counts as shown, so "anything" is compared with
    // the unset marker and refused.
    EXPECT_EQ(confirmDialogPassword(session, false, "anything"), DialogAnswer::Refused);
}

TEST_F(PasswordDialog, TheDeleteConfirmationNeedsTheAdministratorPassword)
{
    openDeleteConfirmation(session);
    EXPECT_EQ(session.dialog.Place, ConfirmPlace::Deletion);
    // A wrong password keeps the dialog on the deletion place so it can be retried; the right one
    // returns it to identity, and so does closing the check.
    EXPECT_FALSE(confirmDeletionInDialog(session, "door"));
    EXPECT_EQ(session.dialog.Place, ConfirmPlace::Deletion);
    EXPECT_TRUE(confirmDeletionInDialog(session, "admin"));
    EXPECT_EQ(session.dialog.Place, ConfirmPlace::Identity);
    openDeleteConfirmation(session);
    closeAdministratorCheck(session);
    EXPECT_EQ(session.dialog.Place, ConfirmPlace::Identity);
}

TEST_F(PasswordDialog, ANewPasswordTheRulesRefuseIsNotStored)
{
    session.dialog.AdminCopy = std::string(kPasswordNotSet);
    openDialogAtStart(session);
    // A mismatched pair and a matching three-letter pair are both refused, so the unset marker
    // stays stored and the dialog stays on NewPassword.
    EXPECT_FALSE(setAdministratorPasswordInDialog(session, "abcd", "abce"));
    EXPECT_FALSE(setAdministratorPasswordInDialog(session, "abc", "abc"));
    EXPECT_EQ(session.dialog.AdminCopy, kPasswordNotSet);
    EXPECT_EQ(session.dialog.Place, ConfirmPlace::NewPassword);
    EXPECT_FALSE(session.access.AdministratorVerified);
}

} // namespace
} // namespace qinghe
