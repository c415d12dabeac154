#pragma once

namespace pelor {

/// Saves the visible screen as pelor.pcx. A failure is not worth interrupting the player for.
void save_screenshot();

}  // namespace pelor
