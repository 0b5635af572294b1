/*
 * Looks up the declared library name for a type library identity in a fixed table, comparing
 * identities without regard to case.
 */
#include "type_library_names.h"

#include <array>

#include "common/text.h"

namespace vbide {

namespace {

// One table row: an identity in braces as a project file writes it, and the name that code uses
// for that library.
struct KnownLibrary {
  // Compared whole, so an identity written without its braces matches no row.
  std::u16string_view guid;
  // Several rows can share a name: five identities map to ADODB, so a reference to any of them
  // gets the same name.
  std::u16string_view name;
};

// To add a library: its type library identity as the project file writes it,
// and the library name from its type information.
constexpr std::array kKnownLibraries{
    KnownLibrary{u"{00020430-0000-0000-C000-000000000046}", u"stdole"},
    KnownLibrary{u"{420B2830-E718-11CF-893D-00A0C9054228}", u"Scripting"},
    KnownLibrary{u"{00000200-0000-0010-8000-00AA006D2EA4}", u"ADODB"},
    KnownLibrary{u"{00000201-0000-0010-8000-00AA006D2EA4}", u"ADODB"},
    KnownLibrary{u"{00000205-0000-0010-8000-00AA006D2EA4}", u"ADODB"},
    KnownLibrary{u"{00000206-0000-0010-8000-00AA006D2EA4}", u"ADODB"},
    KnownLibrary{u"{2A75196C-D9EB-4129-B803-931327F72D5C}", u"ADODB"},
    KnownLibrary{u"{00025E01-0000-0000-C000-000000000046}", u"DAO"},
    KnownLibrary{u"{EF404E00-EDA6-101A-8DAF-00DD010F7EBB}", u"VBIDE"},
    KnownLibrary{u"{AC0714F2-3D04-11D1-AE7D-00A0C90F26F4}", u"AddInDesignerObjects"},
    KnownLibrary{u"{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}", u"Office"},
    KnownLibrary{u"{00020813-0000-0000-C000-000000000046}", u"Excel"},
    KnownLibrary{u"{00020905-0000-0000-C000-000000000046}", u"Word"},
    KnownLibrary{u"{00062FFF-0000-0000-C000-000000000046}", u"Outlook"},
    KnownLibrary{u"{4AFFC9A0-5F99-101B-AF4E-00AA003F0F07}", u"Access"},
    KnownLibrary{u"{0D452EE1-E08F-101A-852E-02608C4D0BB4}", u"MSForms"},
    KnownLibrary{u"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}", u"MSComctlLib"},
    KnownLibrary{u"{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}", u"MSComCtl2"},
    KnownLibrary{u"{F9043C88-F6F2-101A-A3C9-08002B2F49FB}", u"MSComDlg"},
    KnownLibrary{u"{3F4DACA7-160D-11D2-A8E9-00104B365C9F}", u"VBScript_RegExp_55"},
    KnownLibrary{u"{50A7E9B0-70EF-11D1-B75A-00A0C90564FE}", u"Shell32"},
    KnownLibrary{u"{3050F1C5-98B5-11CF-BB82-00AA00BDCE0B}", u"MSHTML"},
    KnownLibrary{u"{EAB22AC0-30C1-11CF-A7EB-0000C05BAE0B}", u"SHDocVw"},
    KnownLibrary{u"{F5078F18-C551-11D3-89B9-0000F81FE221}", u"MSXML2"},
    KnownLibrary{u"{662901FC-6951-4854-9EB2-D9A2570F2B2E}", u"WinHttp"},
    KnownLibrary{u"{8B217740-717D-11CE-AB5B-D41203C10000}", u"TLI"},
};

}  // namespace

// A linear scan that returns a copy of the first matching row's name; each identity appears in the
// table once, so the first match is the only one.
std::optional<std::u16string> KnownLibraryName(std::u16string_view guid) {
  for (const auto& library : kKnownLibraries)
    if (common::equalsIgnoreCase(library.guid, guid)) return std::u16string(library.name);
  // Any identity not in the table gives nullopt.
  return std::nullopt;
}

}  // namespace vbide
