/*
 * Builds the text lines of the site-load derivation: wind pressure, gust and height factors, shape
 * and internal coefficients, the governing wind value and the seismic action. TDerivation keeps
 * references to the computed loads and the terrain profile and appends lines in report order. It
 * takes table or formula steps from the input method. It computes no loads, only formats the
 * values in TSiteLoads with the given separator. Lines moves the collected lines out, so each
 * TDerivation is used once, as SiteLoadDerivation does.
 */
#include "site_load_derivation.h"

#include "fixed_decimals.h"
#include "input_fields.h"

namespace zantrel {

namespace {

constexpr std::string_view kLoadCode = "[GB 50009—2012]";
constexpr std::string_view kCurtainWallCode = "[JGJ 102—2003]";

class TDerivation {
public:
    TDerivation(const TSiteLoads& loads, std::string_view separator)
        : loads_(loads), profile_(TerrainProfile(loads.inputs.terrain)), separator_(separator) {}

    // The calls follow the numbered headings from 1 to 2. Those numbers are literal text, so
    // moving or adding a step means renumbering the strings by hand.
    std::vector<std::string> Lines() {
        Line("[荷载计算]");
        Line("1、风荷载标准值wk......8.1.1", kLoadCode);
        Line("    wk=βgz×μsl×μz×w0");
        Line("1.1、基本风压w0：", Number(loads_.inputs.w0), "KN/m^2(50年重现期，不小于", Decimal("0.3"),
             "KN/m^2......8.1.2)");
        Line("1.2、地面粗糙度类别：", profile_.name, "类");
        HeightLines();
        if (Table())
            TableLines();
        else
            FormulaLines();
        ShapeLines();
        InternalLines();
        WindLines();
        SeismicLines();
        // lines_ is moved out here, so Lines is meant to be called only once.
        return std::move(lines_);
    }

private:
    template <class... Pieces>
    void Line(const Pieces&... pieces) {
        // Each piece is appended as text, so only strings, string views or C strings fit. Numbers
        // must go through Number, Fixed or Hundredths first.
        std::string line;
        (line.append(pieces), ...);
        lines_.push_back(std::move(line));
    }

    bool Table() const { return loads_.inputs.method == TLoadMethod::Table; }
    std::string Number(double x) const { return NumberText(x, separator_); }
    std::string Number(int x) const { return NumberText(x, separator_); }
    std::string Fixed(TExtended x, int decimals) const { return FixedDecimalsText(x, decimals, separator_); }
    // A decimal written in a formula, with the separator of the numbers.
    std::string Decimal(std::string_view text) const { return WithSeparator(text, separator_); }
    // Turns an integer kept in hundredths into a two-decimal text: 12 gives "0.12".
    std::string Hundredths(int n) const { return Fixed(TExtended(n) / 100, 2); }
    // A factor as shown: four decimals, a table row's value as printed.
    std::string Factor(TExtended x) const { return Fixed(x, Table() && loads_.reading.OnTableRow() ? 2 : 4); }
    // A negative value inside a product, in parentheses.
    static std::string Operand(const std::string& text) { return text.starts_with('-') ? "(" + text + ")" : text; }

    void HeightLines() {
        const double z = loads_.inputs.height;
        Line("1.3、计算高度z：", Number(z), "m(取立柱顶标高)");
        const THeightReading& reading = loads_.reading;
        if (Table()) {
            Line("1.4、计算方法：查表8.2.1、表8.6.1(表列高度之间线性插值)");
            // In table mode, heights outside the table are only noted as clamped to the first or
            // last table height. This class reads the factors from loads_ and does no clamping
            // itself.
            if (z < kTableHeights.front())
                Line("    z＜", Number(kTableHeights.front()), "m，按z=", Number(kTableHeights.front()), "m取值");
            if (z > kTableHeights.back())
                Line("    z＞", Number(kTableHeights.back()), "m，按z=", Number(kTableHeights.back()), "m取值");
        } else {
            Line("1.4、计算方法：公式(GB 50009—2012 8.2.1、8.6.1条文说明)");
            // In formula mode the reading records whether z was raised to the cut-off height or
            // lowered to the gradient height. reading.height is the z that the formula lines then
            // use.
            if (reading.raisedToCutOff)
                Line("    z＜截断高度", Number(profile_.cutOffHeight), "m，取z=", Number(reading.height), "m");
            if (reading.loweredToGradient)
                Line("    z＞梯度风高度", Number(profile_.gradientHeight), "m，取z=", Number(reading.height), "m");
        }
    }

    // One factor read from its table: the row, or between two rows.
    void TableFactor(std::string_view symbol, std::string_view table,
                     const std::array<int, kTableHeights.size()>& column, TExtended value) {
        const THeightReading& reading = loads_.reading;
        const int z1 = kTableHeights[reading.lowerRow], z2 = kTableHeights[reading.upperRow];
        // On a table row the factor is printed at two decimals, as the table gives it. Between
        // rows the interpolation is written out with the column's hundredths, and the result is
        // shown at four decimals.
        if (reading.OnTableRow()) {
            Line("    查表", table, "：", profile_.name, "类，z=", Number(z1), "m");
            Line("    ", symbol, "=", Factor(value));
            return;
        }
        Line("    查表", table, "：", profile_.name, "类，z在", Number(z1), "m与", Number(z2), "m之间线性插值");
        Line("    ", symbol, "=", symbol, "1+(", symbol, "2-", symbol, "1)×(z-z1)/(z2-z1)");
        // lowerRow and upperRow index both kTableHeights and the column, so the heights and the
        // values come from the same two rows.
        Line("       =", Hundredths(column[reading.lowerRow]), "+(", Hundredths(column[reading.upperRow]), "-",
             Hundredths(column[reading.lowerRow]), ")×(", Number(loads_.inputs.height), "-", Number(z1), ")/(",
             Number(z2), "-", Number(z1), ")");
        Line("       =", Factor(value));
    }

    void TableLines() {
        Line("1.5、阵风系数βgz......8.6.1", kLoadCode, "：");
        TableFactor("βgz", "8.6.1", profile_.betaGz, loads_.betaGz);
        Line("1.6、风压高度变化系数μz......8.2.1", kLoadCode, "：");
        TableFactor("μz", "8.2.1", profile_.muZ, loads_.muZ);
    }

    void FormulaLines() {
        // The formulas show reading.height, the z after any cut-off or gradient adjustment, not
        // the height as typed.
        const std::string z = Number(loads_.reading.height);
        const std::string alpha = Hundredths(profile_.alphaHundredths);
        Line("1.5、阵风系数βgz......8.6.1", kLoadCode, "：");
        Line("    βgz=1+2×g×I10×(z/10)^(-α)");
        // g is kept in tenths and shown to one decimal; I10 and α are kept in hundredths.
        Line("       =1+2×", Fixed(TExtended(kPeakFactorTenths) / 10, 1), "×",
             Hundredths(profile_.turbulenceHundredths), "×(", z, "/10)^(-", alpha, ")");
        Line("       =", Factor(loads_.betaGz));
        Line("1.6、风压高度变化系数μz......8.2.1", kLoadCode, "：");
        Line("    μz=(350/10)^(2×", Decimal("0.15"), ")×(z/zG)^(2α)");
        // The 350 and 0.15 in the formula line above are literal, while this line prints the
        // constants. The two lines agree only while kReferenceGradientHeight and
        // kReferenceAlphaHundredths keep those values.
        Line("      =(", Number(kReferenceGradientHeight), "/10)^(2×", Hundredths(kReferenceAlphaHundredths), ")×(", z,
             "/", Number(profile_.gradientHeight), ")^(2×", alpha, ")");
        Line("      =", Factor(loads_.muZ));
    }

    void ShapeLines() {
        const TSiteLoadInputs& in = loads_.inputs;
        const bool corner = in.zone == TWindZone::Corner;
        Line("1.7、局部体型系数μsl......8.3.3、8.3.4", kLoadCode, "：");
        Line("    ", corner ? "墙角(侧面迎风边缘E/5范围)" : "墙面", "：μsl(1)正压", Fixed(loads_.positive.muSl1, 1),
             "，负压", Fixed(loads_.negative.muSl1, 1));
        Line("    从属面积A=", Number(in.area), "m^2");
        // There are three area cases. Up to 1 m² there is no reduction, and from 25 m² the factor
        // is 0.8. In between the factor is interpolated on log10(A): A 10 gives 1+(0.8-1)×1/1.4 ≈
        // 0.8571. areaFactor is printed only in this middle case.
        if (in.area <= 1) {
            Line("    A≤1m^2：μsl(A)=μsl(1)");
        } else if (in.area >= 25) {
            Line("    A≥25m^2：μsl(A)=", Decimal("0.8"), "×μsl(1)");
        } else {
            Line("    μsl(A)=μsl(1)+[μsl(25)-μsl(1)]×log10(A)/", Decimal("1.4"), "，μsl(25)=", Decimal("0.8"),
                 "×μsl(1)");
            Line("          =μsl(1)×[1+(", Decimal("0.8"), "-1)×log10(", Number(in.area), ")/", Decimal("1.4"), "]");
            Line("          =μsl(1)×", Fixed(loads_.areaFactor, 4));
        }
        Line("    正压：μsl(A)=", Fixed(loads_.positive.muSlA, 4));
        Line("    负压：μsl(A)=", Fixed(loads_.negative.muSlA, 4));
    }

    void InternalLines() {
        const TInternalPressure& internal = loads_.inputs.internal;
        const std::string magnitude = Fixed(loads_.internalMagnitude, 1);
        Line("1.8、内压系数μsi......8.3.5", kLoadCode, "：");
        // Each kind prints its own lines. A dominant opening writes its opening-ratio line before
        // the same ± line that a closed building gets.
        switch (internal.kind) {
        case TInternalKind::Closed:
            Line("    封闭式建筑：μsi=±", magnitude, "，取与外表面风压叠加的不利方向(不作面积折减)");
            break;
        case TInternalKind::DominantOpening:
            Line("    仅一面墙有主导洞口，开洞率", Number(internal.openingRatio), "：μsi=", magnitude,
                 "μsl，洞口处μsl取", Decimal("1.0"));
            Line("    μsi=±", magnitude, "，取与外表面风压叠加的不利方向(不作面积折减)");
            break;
        case TInternalKind::None: Line("    不计内压：μsi=0"); break;
        }
    }

    void WindCaseLines(std::string_view sign, const TWindCase& c) {
        // A "+" is added only when the internal coefficient is not negative, since a negative
        // one's text already starts with "-". So 0.2 reads "+0.2" and -0.2 reads "-0.2".
        Line("    ", sign, "：μsl=", Fixed(c.muSlA, 4), c.internal < 0 ? "" : "+", Fixed(c.internal, 1), "=",
             Fixed(c.muSl, 4));
        // Operand puts brackets around a negative μsl, so the product reads "×(-1.2857)×" and not
        // "×-1.2857×".
        Line("    wk=", Factor(loads_.betaGz), "×", Operand(Fixed(c.muSl, 4)), "×", Factor(loads_.muZ), "×",
             Number(loads_.inputs.w0));
        Line("      =", Fixed(c.wk, 3), "KN/m^2");
    }

    void WindLines() {
        Line("1.9、风荷载标准值wk：");
        WindCaseLines("正压", loads_.positive);
        WindCaseLines("负压", loads_.negative);
        Line("1.10、风荷载标准值Wk的取值......5.3.2", kCurtainWallCode, "：");
        const std::string governing = Fixed(loads_.governingWk, 3);
        // minimumGoverns is checked first; only when it is false does negativeGoverns pick which
        // pressure is named as controlling. Wk itself is printed from loads_.WkText, not formatted
        // here.
        if (loads_.minimumGoverns) {
            const std::string minimum = Decimal("1.0");
            Line("    |wk|max=", governing, "KN/m^2＜", minimum, "KN/m^2，幕墙风荷载标准值不应小于", minimum,
                 "KN/m^2，取", minimum, "KN/m^2");
        } else {
            Line("    |wk|max=", governing, "KN/m^2≥", Decimal("1.0"), "KN/m^2(",
                 loads_.negativeGoverns ? "负压" : "正压", "控制)");
        }
        Line("    Wk=", loads_.WkText, "KN/m^2");
    }

    void SeismicLines() {
        const TIntensityInfo& intensity = IntensityInfo(loads_.inputs.intensity);
        Line("2、地震作用标准值qEk......5.3.4", kCurtainWallCode);
        // With no seismic fortification the formula lines are skipped, but the Ek line below is
        // always written from EkText.
        if (loads_.inputs.intensity == TIntensity::None) {
            Line("    不设防，不计地震作用");
        } else {
            Line("    抗震设防烈度", intensity.chineseName, "：αmax=", Hundredths(intensity.alphaMaxHundredths),
                 "，βE=", Fixed(TExtended(kDynamicAmplification), 1));
            Line("    qEk=βE×αmax×Gk");
            Line("       =", Fixed(TExtended(kDynamicAmplification), 1), "×", Hundredths(intensity.alphaMaxHundredths),
                 "×", Number(loads_.inputs.Gk));
            Line("       =", loads_.EkText, "KN/m^2");
        }
        Line("    Ek=", loads_.EkText, "KN/m^2");
    }

    // These are references only, so the TSiteLoads passed to the constructor must outlive the
    // derivation. SiteLoadDerivation meets this by using a temporary within one expression.
    const TSiteLoads& loads_;
    const TTerrainProfile& profile_;
    std::string_view separator_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> SiteLoadDerivation(const TSiteLoads& loads, std::string_view separator) {
    return TDerivation(loads, separator).Lines();
}

}  // namespace zantrel
