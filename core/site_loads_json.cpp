/*
 * Writes the load helper's result as a one-line JSON object. A small writer appends each key and
 * value to one string in call order, and SiteLoadsJson feeds it a fixed list of fields and then
 * closes the brace.
 */
#include "site_loads_json.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include <nlohmann/json.hpp>

namespace zantrel {

namespace {

class TJsonObject {
public:
    void Number(std::string_view key, TExtended value) {
        Key(key);
        // As "%.17g" writes it, with "." whatever the user's locale (the
        // window sets it from the environment).
        std::ostringstream digits;
        digits.imbue(std::locale::classic());
        // Seventeen significant digits are enough for any double to read back to the same bits, so
        // 0.2 is written as 0.20000000000000001.
        digits << std::setprecision(17) << StoreDouble(value);
        text_ += digits.str();
    }
    void Text(std::string_view key, std::string_view value) {
        Key(key);
        // dump() adds the quotes and escapes the text, and with its default error handling it
        // throws on invalid UTF-8.
        text_ += nlohmann::json(std::string(value)).dump();
    }
    void Boolean(std::string_view key, bool value) {
        Key(key);
        text_ += value ? "true" : "false";
    }
    // text_ is left as it is, so a later call would go on appending after the fields already
    // written.
    std::string Close() { return text_ + "}"; }

private:
    void Key(std::string_view key) {
        // The first key opens the object and every later key is preceded by a comma, so the output
        // has no blanks and keeps the order of the calls.
        text_ += text_.empty() ? "{\"" : ",\"";
        text_ += key;
        text_ += "\":";
    }
    std::string text_;
};

}  // namespace

std::string SiteLoadsJson(const TSiteLoads& loads) {
    const TWindCase& governing = loads.Governing();
    TJsonObject json;
    json.Text("method", LoadMethodName(loads.inputs.method));
    json.Text("terrain", TerrainProfile(loads.inputs.terrain).name);
    json.Text("zone", WindZoneName(loads.inputs.zone));
    json.Number("beta_gz", loads.betaGz);
    json.Number("mu_z", loads.muZ);
    json.Number("area_factor", loads.areaFactor);
    json.Number("mu_sl_1", governing.muSl1);
    json.Number("mu_sl_A", governing.muSlA);
    json.Number("internal", loads.internalMagnitude);
    json.Number("wk_positive", loads.positive.wk);
    json.Number("wk_negative", loads.negative.wk);
    json.Text("governing", loads.negativeGoverns ? "negative" : "positive");
    json.Boolean("minimum_governs", loads.minimumGoverns);
    json.Text("Wk", loads.WkText);
    json.Text("intensity", IntensityInfo(loads.inputs.intensity).name);
    json.Number("alpha_max", loads.alphaMax);
    json.Text("Ek", loads.EkText);
    return json.Close();
}

}  // namespace zantrel
