#pragma once
// The section dialog's choice, whatever front end shows it: a catalogue's
// profile, a parametric shape or a profile drawing, turned by quarter turns,
// made into the section's source, its outline drawn to scale, its properties
// as the dialog lists them and the Ix, Wx and An texts that "应用" writes.
//
//   {Shape, shape "tube", b "60", h "120", t "3"}
//     -> source {Shape, "", "tube 60x120x3"}, Ix "197.31", Wx "32.88", An "10.44",
//        rows [["A (cm^2)", "10.44"], ["Ix (cm^4)", "197.31"], ...]
//   {Profile, name "RT 60x120x3"}            -> the generic tube, {Profile, "", "RT 60x120x3"}
//   {Profile, catalogue "shop.csv", name "X-1"} -> the row's own texts; its drawing, if it names one
//   {Shape, shape "tube", b "60", h "120", t "40"} -> ESectionError (the walls meet)

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing.h"
#include "profile_catalogue.h"
#include "section_properties.h"
#include "section_source.h"
#include "section_texts.h"

namespace zantrel::section {

// The shapes a request names, as the tool writes them in a source's name.
inline constexpr const char* kTubeShape = "tube";    // b × h × t, outer corner radius r (empty: square)
inline constexpr const char* kRoundShape = "round";  // d × t
inline constexpr const char* kIShape = "I";          // h × b × tw × tf

struct TSectionRequest {
    TSectionSourceKind kind = TSectionSourceKind::Profile;
    std::string catalogue;              // the profile's catalogue file; empty: the generic catalogue
    std::string name;                   // the catalogue's profile; the drawing's layer (empty: all)
    std::string shape;                  // kTubeShape, kRoundShape or kIShape
    std::string b, h, t, r, d, tw, tf;  // a shape's dimensions in mm, as typed
    std::string file;                   // the drawing's file name
    std::string text;                   // the drawing's text
    int rotation = 0;                   // anticlockwise; taken to 0, 90, 180 or 270
};

// A property as the dialog lists it: {"Ix (cm^4)", "197.31"}.
using TPropertyRow = std::pair<std::string, std::string>;

struct TChosenSection {
    TSectionSource source;
    TReportTexts texts;               // what "应用" writes into Ix, Wx and An
    std::vector<TPropertyRow> rows;   // the properties listed
    std::optional<TDrawing> diagram;  // none for a catalogue's profile without a drawing
};

// The profiles of a catalogue file, or of the generic catalogue when the
// file is empty; a file that cannot be read raises ESectionError.
std::vector<TCatalogueProfile> CatalogueProfiles(const std::string& catalogue);

// A section's properties as the dialog lists them: A, Ix, Wx (the report's
// texts), Iy, Wy in cm units to hundredths and the largest distance from the
// x axis to the outline in mm.
std::vector<TPropertyRow> SectionPropertyRows(const TSectionProperties& properties);

// Dimensions are read with the decimal separator given. A request that gives
// no section raises ESectionError (EDrawingError for a drawing), a dimension
// that is no number ESectionError naming it ("b: ..."). A catalogue's profile
// keeps the catalogue's texts; a profile of a catalogue file is not turned.
TChosenSection ChooseSection(const TSectionRequest& request, const std::string& separator);

// The chosen section, or the error box's text when the request gives none.
struct TSectionChoice {
    std::optional<TChosenSection> section;
    std::string error;
};
TSectionChoice TryChooseSection(const TSectionRequest& request, const std::string& separator);

// The request a kept source came from, to show it again: a shape's
// dimensions read back from its name ("tube 60x120x3 r2" -> b "60", h "120",
// t "3", r "2"), a drawing's file and layer (its text is read by the caller).
// A shape's name that is not one ChooseSection writes leaves the dimensions
// empty.
TSectionRequest RequestOfSource(const TSectionSource& source);

}  // namespace zantrel::section
