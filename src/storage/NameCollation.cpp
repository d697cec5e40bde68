#include "storage/NameCollation.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <cstdint>

namespace qinghe {

NameCollation::NameCollation()
{
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(icu::Collator::createInstance(icu::Locale::getChinese(), status));
    if (U_FAILURE(status)) {
        collator_.reset();
        return;
    }
    // Secondary strength: accents count, case does not.
    collator_->setStrength(icu::Collator::SECONDARY);
}

NameCollation::~NameCollation() = default;

std::string NameCollation::key(const std::string& utf8) const
{
    // Without collation data the names still get a stable order: that of their code points.
    if (!collator_)
        return utf8;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::string key(static_cast<std::size_t>(collator_->getSortKey(text, nullptr, 0)), '\0');
    collator_->getSortKey(text, reinterpret_cast<std::uint8_t*>(key.data()), static_cast<std::int32_t>(key.size()));
    return key;
}

} // namespace qinghe
