/*
 * Works out a class module's Instancing constant from its VB_ attributes and its MultiUse class
 * setting.
 */
#include "instancing.h"

#include "vb_syntax.h"
#include "vbide/constants.h"

namespace vbide {

namespace {

// A missing value gives fallback. A number is true when nonzero, text goes through ParseBoolean,
// and any other variant type gives fallback.
bool Flag(const common::Variant* value, bool fallback) {
  if (!value) return fallback;
  if (auto number = value->get<std::int32_t>()) return *number != 0;
  if (auto text = value->get<std::u16string>()) return ParseBoolean(*text, fallback);
  return fallback;
}

}  // namespace

std::int32_t ClassInstancing(const SourceFile& file) {
  if (!Flag(file.attribute(u"VB_Exposed"), false)) return Instancing::Private;
  const bool multiUse = Flag(file.classSetting(u"MultiUse"), true);
  if (Flag(file.attribute(u"VB_GlobalNameSpace"), false))
    return multiUse ? Instancing::GlobalMultiUse : Instancing::GlobalSingleUse;
  if (!Flag(file.attribute(u"VB_Creatable"), true)) return Instancing::PublicNotCreatable;
  return multiUse ? Instancing::MultiUse : Instancing::SingleUse;
}

}  // namespace vbide
