#pragma once

#include <optional>
#include <string>

#include "shell/catalogue.h"

namespace pelor {

/// What is wrong with a datafile, worded to follow its name ("is cut short"), if anything is.
using DatafileFault = std::optional<std::string>;

/// Loads the file from the working directory if it is whole and holds what the catalogue lists.
/// Otherwise leaves it unloaded and says why.
[[nodiscard]] DatafileFault load_checked_datafile(const Datafile& file);

void unload_datafiles();

}  // namespace pelor
