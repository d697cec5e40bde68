#pragma once

#include <unicode/coll.h>

#include <memory>
#include <string>

namespace qinghe {

// Product names in Chinese (pinyin) order, letters compared without regard to case.
class NameCollation {
public:
    NameCollation();
    ~NameCollation();
    NameCollation(const NameCollation&) = delete;
    NameCollation& operator=(const NameCollation&) = delete;

    // A key whose plain byte order is the collation order of the texts.
    std::string key(const std::string& utf8) const;

private:
    std::unique_ptr<icu::Collator> collator_;
};

} // namespace qinghe
