// Marks the classes and functions that libduvidiv exports; everything else in
// the library stays hidden.
#pragma once

#define DUVIDIV_API __attribute__((visibility("default")))
