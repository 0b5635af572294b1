// Zavedurud: named variables in nested scopes, with read-only marks, aliases
// and traces.
#pragma once

#include "zavedurud/errors.h"
#include "zavedurud/identities.h"
#include "zavedurud/objects.h"
#include "zavedurud/var_stack.h"
#include "zavedurud/var_trace.h"
#include "zavedurud/variable.h"
#include "zavedurud/variables.h"
