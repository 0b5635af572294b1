// The token rules of the pattern language, built out of atoms (there is no
// compiler yet when they are needed) and added to the tokenizer's states.
#pragma once

#include "regex_scanner.h"

namespace duvidiv {

// Adds the states "qstring", "range" and "repeat" and every state's rules.
void AddPatternLanguageRules(rxRegexScanner& scanner);

}  // namespace duvidiv
