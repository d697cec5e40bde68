// The settings reader: the input is set.dat.
#include "FuzzCheck.h"

#include "access/SettingsLoad.h"
#include "storage/RecordCodecs.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qinghe::AccessState access;
    std::int32_t storedCount = -7;
    const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
    if (qinghe::loadSettings(input, access, storedCount)) {
        QINGHE_FUZZ_CHECK(storedCount == -7 && access.AdminPassword.empty());
        return 0;
    }
    QINGHE_FUZZ_CHECK(!access.AdminPassword.empty() && !access.AccessPassword.empty());
    // What was read can be written back as it stands.
    for (const std::string* text : {&access.AdminPassword, &access.AccessPassword, &access.WindowTitle})
        QINGHE_FUZZ_CHECK(qinghe::encodeSettingsText(*text).has_value());
    return 0;
}
