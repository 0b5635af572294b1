/*
 * Gives the wizard engine an out-of-line defaulted destructor.
 */
#include "addin/wizard_engine.h"

namespace addin {

WizardEngine::~WizardEngine() = default;

}  // namespace addin
