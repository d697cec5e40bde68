#include "FileFixtures.h"
#include "ScriptedFixtures.h"

#include "session/Scanning.h"

#include <gtest/gtest.h>

#include <string>

namespace qinghe {
namespace {

using fixtures::TempFolder;

// What the keys typed into the open entry panel's chooser formed: a scanner's code, a person's
// search for a name, or a code no product carries.
TEST(ScanningTest, KeysTypedIntoTheChooserAreReadByWhatTheyForm)
{
    TempFolder program;
    TempFolder mirror;
    fixtures::Scripted scripted;
    Session session(scripted.platform, {program.path(), mirror.path()});
    session.Products[1] = {"苹果", 15.0F};
    session.Products[2] = {"Cola", 3.0F};
    session.Products[5] = {"", 0.0F};
    session.barcodes[1] = "6901234567892";
    session.barcodes[2] = "Co";
    // A code stored for a slot named only after start-up: not in the chooser yet.
    session.barcodes[5] = "A-5";

    struct Case {
        std::string typed;
        ChooserKeys kind;
        std::int16_t product;
    };
    const Case cases[] = {
        {"", ChooserKeys::None, 0},
        {"  ", ChooserKeys::None, 0},
        {"6901234567892", ChooserKeys::Barcode, 1},
        {" 6901234567892 ", ChooserKeys::Barcode, 1},
        {"Co", ChooserKeys::Barcode, 2},            // a code wins over the name it also begins
        {"co", ChooserKeys::NameSearch, 0},         // codes keep their case, names do not
        {"COL", ChooserKeys::NameSearch, 0},
        {"690123456789", ChooserKeys::UnknownCode, 0}, // a code cut short is no code
        {"A-5", ChooserKeys::UnknownCode, 0},
        {"x6901234567892", ChooserKeys::UnknownCode, 0},
    };
    for (const Case& c : cases) {
        const ChooserKeysReading reading = readChooserKeys(session, c.typed);
        EXPECT_EQ(reading.kind, c.kind) << '"' << c.typed << '"';
        EXPECT_EQ(reading.product, c.product) << '"' << c.typed << '"';
    }
}

} // namespace
} // namespace qinghe
