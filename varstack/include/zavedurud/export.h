// Marks the classes and functions that libzavedurud exports; everything else
// in the library stays hidden.
#pragma once

#define ZAVEDURUD_API __attribute__((visibility("default")))
