#pragma once
// What the load helper is told about the site and the mullion, the names
// these inputs go by, and the error that refuses one of them.
//
//   WindZoneFromName("corner") -> Corner;  WindZoneFromName("墙面") -> Wall
//   LoadMethodFromName("Formula") -> Formula
//   ReadInternalPressure("closed") -> closed building (±0.2)
//   ReadInternalPressure("0.05")   -> a dominant opening of ratio 0.05
//   ReadInternalPressure("shut")   -> ESiteLoadError "internal (内压): unknown ..."
//   SiteLoadInputTitle(w0)         -> "w0 (基本风压)"

#include <optional>
#include <string>
#include <string_view>

#include "errors.h"
#include "number_text.h"
#include "seismic_intensities.h"
#include "wind_tables.h"

namespace zantrel {

// The zone of the wall the mullion stands in (8.3.3): 墙面, the wall away
// from its edges (pressure +1.0, suction -1.0), or 墙角, the strip of width
// E/5 along a windward edge of a side wall (pressure +1.0, suction -1.4).
enum class TWindZone { Wall, Corner };

// How μz and βgz are found: read from Tables 8.2.1 and 8.6.1 (between rows by
// linear interpolation), or by the profile formulas of the commentary.
enum class TLoadMethod { Table, Formula };

// The internal pressure (8.3.5): a closed building (±0.2), a dominant opening
// on one wall of the given opening ratio, or none.
enum class TInternalKind { Closed, DominantOpening, None };

struct TInternalPressure {
    TInternalKind kind = TInternalKind::Closed;
    double openingRatio = 0;  // for a dominant opening
};

// The inputs, for messages and for the fields of a dialog.
enum class TSiteLoadInput { w0, terrain, height, zone, area, internal, method, intensity, Gk };

struct TSiteLoadInputs {
    double w0 = 0;  // basic wind pressure, kN/m^2, 50-year return period
    TTerrain terrain = TTerrain::C;
    double height = 0;  // z, the height of the mullion's top above ground, m
    TWindZone zone = TWindZone::Wall;
    double area = 0;  // A, the tributary area of the mullion, m^2
    TInternalPressure internal;
    TLoadMethod method = TLoadMethod::Table;
    TIntensity intensity = TIntensity::None;
    double Gk = 0;  // self-weight of the panel, kN/m^2
};

// An input the helper refuses. The message names the input first:
// "w0 (基本风压) = 0.25: less than 0.3 kN/m^2, ...".
class ESiteLoadError : public ECalculationError {
public:
    ESiteLoadError(TSiteLoadInput input, const std::string& detail);
    TSiteLoadInput Input() const { return input_; }

private:
    TSiteLoadInput input_;
};

// The input's name with its Chinese name: "w0 (基本风压)", "Gk (自重荷载标准值)".
std::string SiteLoadInputTitle(TSiteLoadInput input);

std::optional<TWindZone> WindZoneFromName(std::string_view name);
std::optional<TLoadMethod> LoadMethodFromName(std::string_view name);
std::string_view WindZoneName(TWindZone zone);        // "wall", "corner"
std::string_view LoadMethodName(TLoadMethod method);  // "table", "formula"

// A number typed for an input, stored as a double; a text that is no number,
// or too large for a double, raises ESiteLoadError naming the input.
double ReadSiteLoadNumber(TSiteLoadInput input, std::string_view text,
                          std::string_view separator = kDefaultDecimalSeparator);

// "closed", "none" (any letter case), 封闭, 无, or an opening ratio as a number.
TInternalPressure ReadInternalPressure(std::string_view text, std::string_view separator = kDefaultDecimalSeparator);

// The named choices, refused with ESiteLoadError and the accepted names.
TTerrain ReadTerrain(std::string_view text);
TWindZone ReadWindZone(std::string_view text);
TLoadMethod ReadLoadMethod(std::string_view text);
TIntensity ReadIntensity(std::string_view text);

}  // namespace zantrel
