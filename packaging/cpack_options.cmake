# Read by cpack. The Python modules are shared objects without a soname, which
# the shlibs file rightly leaves out; CPack would warn about each.
set(CMAKE_SUPPRESS_DEVELOPER_WARNINGS ON)
