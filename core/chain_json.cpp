/*
 * Serializes a solved chain into one compact JSON object. TJsonObject writes an opening brace when
 * it is built and the closing one when it is destroyed, so the nesting of the output follows C++
 * scopes. Key writes the separating comma and the quoted name, then returns the buffer so the
 * caller can append the value. Array writes a named list of scoped item objects, and JsonNumber
 * renders every double at 17 significant digits with a point, whatever the locale.
 */
#include "chain_json.h"

#include <cstdio>

#include "model_names.h"

namespace zantrel {
namespace {

// Digits, signs and the exponent letter pass through JsonNumber unchanged; every other character
// counts as part of the decimal separator.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e'; }

class TJsonObject {
public:
    explicit TJsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~TJsonObject() { out_ += '}'; }
    TJsonObject(const TJsonObject&) = delete;
    TJsonObject& operator=(const TJsonObject&) = delete;

    // Every key but the first is preceded by a comma. The caller must append exactly one value to
    // the returned buffer before asking for the next key.
    std::string& Key(const char* name) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += name;
        out_ += "\":";
        return out_;
    }
    // TExtended values pass through StoreDouble first, so the text shows the value as a double
    // holds it.
    void Number(const char* name, TExtended x) { Key(name) += JsonNumber(StoreDouble(x)); }
    void Number(const char* name, double x) { Key(name) += JsonNumber(x); }
    void Integer(const char* name, int i) { Key(name) += std::to_string(i); }
    void Bool(const char* name, bool b) { Key(name) += b ? "true" : "false"; }

private:
    std::string& out_;
    bool first_ = true;
};

// Writes each item of items as an object filled by write(object, item).
template <class Items, class Write>
void Array(TJsonObject& parent, const char* name, const Items& items, Write write) {
    std::string& out = parent.Key(name);
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        first = false;
        // Each item's object writes its closing brace when it leaves scope at the end of this
        // iteration, before the next comma. An empty range gives [].
        TJsonObject object(out);
        write(object, item);
    }
    out += ']';
}

}  // namespace

std::string JsonNumber(double x) {
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%.17g", x);
    // The decimal separator of the locale, whatever it is, becomes a point.
    std::string out;
    // A separator longer than one character collapses into a single point, since a point is never
    // added right after another. In a comma locale, "0,5" becomes 0.5.
    for (int i = 0; i < length; ++i) {
        if (IsNumberChar(text[i]))
            out += text[i];
        else if (out.empty() || out.back() != '.')
            out += '.';
    }
    return out;
}

std::string ChainResultJson(const TChainInput& input, const TChainResult& r) {
    std::string out;
    {
        // root lives inside a block so that its destructor writes the final brace before out is
        // returned.
        TJsonObject root(out);
        root.Key("model") += "\"" + std::string(ChainModelName(r.model)) + "\"";
        root.Integer("storeys", input.storeys);
        {
            std::string& heights = root.Key("heights");
            heights += '[';
            // The heights come from StoreyHeight for storeys 1 to n, so the list holds one entry
            // per storey.
            for (int k = 1; k <= input.storeys; ++k) {
                if (k > 1) heights += ',';
                heights += JsonNumber(StoreyHeight(input, k));
            }
            heights += ']';
        }
        root.Number("joint", input.joint);
        // La is written only for the once-indeterminate model, the only model whose geometry uses
        // a short span.
        if (r.model == TChainModel::cmOnceIndeterminate) root.Number("La", input.La);
        {
            TJsonObject loads(root.Key("loads"));
            loads.Number("q", r.loads.q);
            loads.Number("qk", r.loads.qk);
            loads.Number("qG", r.loads.qG);
            // EIx is divided by 100000, the same scaling the report applies to its EI line.
            loads.Number("EI", r.loads.EIx / 100000);
        }
        Array(root, "supports", r.supports, [](TJsonObject& o, const TChainSupport& s) {
            o.Number("z", s.z);
            o.Number("R", s.R);
        });
        Array(root, "joints", r.joints, [](TJsonObject& o, const TChainJoint& j) {
            o.Number("z", j.z);
            o.Number("V", j.V);
        });
        Array(root, "spans", r.spans, [](TJsonObject& o, const TChainSpan& s) {
            o.Number("from", s.from);
            o.Number("to", s.to);
            o.Number("M_max", s.mMax);
            o.Number("z_M_max", s.zMMax);
            o.Number("M_min", s.mMin);
            o.Number("z_M_min", s.zMMin);
            o.Number("deflection", s.deflection);
            o.Number("z_deflection", s.zDeflection);
            o.Number("length", s.length);
            o.Number("limit", s.limit);
            o.Bool("overhang", s.overhang);
            o.Bool("deflection_ok", s.deflectionOk);
        });
        Array(root, "pieces", r.pieces, [](TJsonObject& o, const TChainPiece& p) {
            o.Integer("storey", p.storey);
            o.Number("N", p.N);
            o.Number("M", p.M);
            o.Number("z_M", p.zM);
            o.Number("sigma", p.sigma);
            o.Bool("strength_ok", p.strengthOk);
        });
        root.Integer("governing_storey", r.governingStorey);
        root.Bool("deflection_ok", r.deflectionOk);
        root.Bool("strength_ok", r.strengthOk);
    }
    return out;
}

}  // namespace zantrel
