#pragma once

#include <string>

#include "shell/catalogue.h"

namespace pelor::art {

/// What the file of one object is called, without its extension: "ship", "flame_3".
inline std::string object_name(const CatalogueEntry& entry, int frame) {
    const std::string name = entry.name;
    return entry.frames == 1 ? name : name + "_" + std::to_string(frame);
}

}  // namespace pelor::art
