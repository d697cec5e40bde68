#pragma once

#include "session/Session.h"
#include "storage/FileProblem.h"

#include <functional>
#include <optional>
#include <span>

namespace qinghe {

// Reads a file's bytes into the session; a problem leaves the session as it was.
using FileLoader = std::function<std::optional<FileProblem>(std::span<const std::byte>)>;

// Loads a primary at start-up. When it is damaged and its mirror loads soundly, the operator is
// asked whether to restore it from the mirror: yes keeps the damaged file under a dated name,
// puts the mirror's copy in its place and goes on with what the mirror held; no ends the run
// with no file changed. True when loaded; otherwise the run has ended.
bool loadPrimary(Session& session, MirroredFile file, const FileLoader& load);

} // namespace qinghe
