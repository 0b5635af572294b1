// The public classes of the pattern library and how to create them.
#pragma once

#include <memory>
#include <string>

#include "duvidiv/export.h"
#include "duvidiv/identities.h"
#include "duvidiv/objects.h"
#include "duvidiv/rx_bitset.h"
#include "duvidiv/rx_regex.h"
#include "duvidiv/rx_scanner.h"

namespace duvidiv {

// Direct creation for clients that link the library; clients that bind by
// identity use CreateObject (duvidiv/objects.h).
DUVIDIV_API std::shared_ptr<rxRegex> NewRegex();
DUVIDIV_API std::shared_ptr<rxBitSet> NewBitSet();
DUVIDIV_API std::shared_ptr<rxScanner> NewScanner();

// FindFirst on a text that the object takes over instead of copying: for
// large texts, which would otherwise be held twice.
DUVIDIV_API bool FindFirstIn(rxRegex& regex, std::u16string&& text);

// Patterns compiled while fast paths are off run the plain matching
// algorithm: slower, with the same results. For checking the fast paths.
DUVIDIV_API void UseFastPaths(bool enabled);

}  // namespace duvidiv
