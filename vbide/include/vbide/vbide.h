// The whole object model and its loader.
#pragma once

#include "vbide/code_module.h"
#include "vbide/collection.h"
#include "vbide/component.h"
#include "vbide/constants.h"
#include "vbide/control.h"
#include "vbide/designer.h"
#include "vbide/loader.h"
#include "vbide/project.h"
#include "vbide/property.h"
#include "vbide/reference.h"
#include "vbide/vbe.h"
