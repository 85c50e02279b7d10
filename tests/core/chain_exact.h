#pragma once
// An exact model of the continuous mullion in rational arithmetic, built
// independently of the program's solution: all reactions, the lower-end
// forces of the pieces and two deflection constants per piece are unknowns
// of one linear system (equilibrium of every piece, zero deflection at every
// bracket and at the foot, the same deflection on both sides of every joint),
// solved by Gaussian elimination over the rationals.

#include <gmpxx.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "chain_input.h"
#include "extended.h"

namespace zantrel::test {

// The exact value of an extended number.
inline mpq_class Exact(TExtended x) {
    const std::uint16_t se = x.SignExponent();
    const int biased = se & 0x7FFF;
    const std::uint64_t bits = x.Significand();
    mpz_class significand;
    mpz_import(significand.get_mpz_t(), 1, 1, sizeof bits, 0, 0, &bits);
    mpq_class value(significand);
    const long exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    if (exponent >= 0)
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(exponent));
    else
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(-exponent));
    return (se & 0x8000) ? mpq_class(-value) : value;
}

inline mpq_class Abs(const mpq_class& x) { return x < 0 ? mpq_class(-x) : x; }

// One storey's piece: local x from its lower end, brackets at p[j].
struct TExactPiece {
    mpq_class bottom, length;  // global z of the lower end; its length
    std::vector<mpq_class> p;  // brackets, local, bottom to top
    mpq_class F;               // force holding up the lower end (against the load)
    std::vector<mpq_class> R;  // bracket reactions
    mpq_class C1, C2;          // EI * y = C1 + C2 x + q x^4/24 - F x^3/6 - sum R <x - p>^3/6
    mpq_class T;               // force the piece above presses on the tip
};

class TExactChain {
public:
    // q: line load (kN/m) the chain is solved for.
    TExactChain(const TChainInput& input, const mpq_class& q) : q_(q) {
        const bool two = input.model == TChainModel::cmOnceIndeterminate;
        const mpq_class a(input.joint), La(input.La);
        mpq_class slab = 0;
        for (int k = 1; k <= input.storeys; ++k) {
            const mpq_class H(StoreyHeight(input, k));
            TExactPiece piece;
            piece.bottom = k == 1 ? mpq_class(0) : mpq_class(slab + a);
            slab += H;
            piece.length = slab + a - piece.bottom;
            const mpq_class main = slab - piece.bottom;
            if (two) piece.p.push_back(main - La);
            piece.p.push_back(main);
            piece.R.resize(piece.p.size());
            pieces_.push_back(piece);
        }
        Solve();
    }

    const std::vector<TExactPiece>& Pieces() const { return pieces_; }

    // Moment (positive sagging) and EI * deflection at local x of a piece.
    mpq_class Moment(const TExactPiece& piece, const mpq_class& x) const {
        mpq_class m = piece.F * x - q_ * x * x / 2;
        for (std::size_t j = 0; j < piece.p.size(); ++j)
            if (x > piece.p[j]) m += piece.R[j] * (x - piece.p[j]);
        return m;
    }
    mpq_class Shear(const TExactPiece& piece, const mpq_class& x) const {
        mpq_class v = piece.F - q_ * x;
        for (std::size_t j = 0; j < piece.p.size(); ++j)
            if (x > piece.p[j]) v += piece.R[j];
        return v;
    }
    mpq_class Deflection(const TExactPiece& piece, const mpq_class& x) const {
        mpq_class y = piece.C1 + piece.C2 * x + q_ * x * x * x * x / 24 - piece.F * x * x * x / 6;
        for (std::size_t j = 0; j < piece.p.size(); ++j)
            if (x > piece.p[j]) {
                const mpq_class d = x - piece.p[j];
                y -= piece.R[j] * d * d * d / 6;
            }
        return y;
    }
    mpq_class Slope(const TExactPiece& piece, const mpq_class& x) const {
        mpq_class s = piece.C2 + q_ * x * x * x / 6 - piece.F * x * x / 2;
        for (std::size_t j = 0; j < piece.p.size(); ++j)
            if (x > piece.p[j]) {
                const mpq_class d = x - piece.p[j];
                s -= piece.R[j] * d * d / 2;
            }
        return s;
    }

    // The piece holding global z (a piece's upper end belongs to it).
    const TExactPiece& PieceAt(const mpq_class& z) const {
        for (const TExactPiece& piece : pieces_)
            if (z <= piece.bottom + piece.length) return piece;
        return pieces_.back();
    }

private:
    void Solve() {
        // Unknowns of piece k: F, R..., C1, C2.
        std::vector<std::size_t> first;
        std::size_t count = 0;
        for (const TExactPiece& piece : pieces_) {
            first.push_back(count);
            count += piece.p.size() + 3;
        }
        std::vector<std::vector<mpq_class>> A;
        const auto row = [&]() -> std::vector<mpq_class>& { return A.emplace_back(count + 1, mpq_class(0)); };
        for (std::size_t k = 0; k < pieces_.size(); ++k) {
            const TExactPiece& piece = pieces_[k];
            const std::size_t f = first[k], b = piece.p.size(), c1 = f + 1 + b, c2 = c1 + 1;
            const bool hasAbove = k + 1 < pieces_.size();
            const mpq_class& Lp = piece.length;
            // Forces: F + sum R - q Lp - T = 0.
            auto& forces = row();
            forces[f] = 1;
            for (std::size_t j = 0; j < b; ++j) forces[f + 1 + j] = 1;
            if (hasAbove) forces[first[k + 1]] = -1;
            forces[count] = q_ * Lp;
            // Moments about the lower end: sum R p - q Lp^2/2 - T Lp = 0.
            auto& moments = row();
            for (std::size_t j = 0; j < b; ++j) moments[f + 1 + j] = piece.p[j];
            if (hasAbove) moments[first[k + 1]] = -Lp;
            moments[count] = q_ * Lp * Lp / 2;
            // No deflection at the brackets.
            for (std::size_t j = 0; j < b; ++j) {
                auto& bracket = row();
                const mpq_class& x = piece.p[j];
                bracket[c1] = 1;
                bracket[c2] = x;
                bracket[f] = -x * x * x / 6;
                for (std::size_t i = 0; i < j; ++i) {
                    const mpq_class d = x - piece.p[i];
                    bracket[f + 1 + i] = -d * d * d / 6;
                }
                bracket[count] = -q_ * x * x * x * x / 24;
            }
            // The lower end: the foot does not move; a joint moves with the tip below.
            auto& end = row();
            end[c1] = 1;
            if (k > 0) {
                const TExactPiece& below = pieces_[k - 1];
                const std::size_t fb = first[k - 1], bb = below.p.size();
                const mpq_class& x = below.length;
                end[fb + 1 + bb] -= 1;
                end[fb + 2 + bb] -= x;
                end[fb] += x * x * x / 6;
                for (std::size_t i = 0; i < bb; ++i) {
                    const mpq_class d = x - below.p[i];
                    end[fb + 1 + i] += d * d * d / 6;
                }
                end[count] = q_ * x * x * x * x / 24;
            }
        }
        const std::vector<mpq_class> solution = Eliminate(A, count);
        for (std::size_t k = 0; k < pieces_.size(); ++k) {
            TExactPiece& piece = pieces_[k];
            const std::size_t f = first[k], b = piece.p.size();
            piece.F = solution[f];
            for (std::size_t j = 0; j < b; ++j) piece.R[j] = solution[f + 1 + j];
            piece.C1 = solution[f + 1 + b];
            piece.C2 = solution[f + 2 + b];
        }
        for (std::size_t k = 0; k + 1 < pieces_.size(); ++k) pieces_[k].T = pieces_[k + 1].F;
    }

    // Gaussian elimination with the first non-zero pivot (exact: any pivot
    // will do), skipping zeros so that the banded system stays cheap.
    static std::vector<mpq_class> Eliminate(std::vector<std::vector<mpq_class>>& A, std::size_t n) {
        for (std::size_t c = 0; c < n; ++c) {
            std::size_t pivot = c;
            while (pivot < n && sgn(A[pivot][c]) == 0) ++pivot;
            if (pivot == n) throw std::runtime_error("singular chain system");
            std::swap(A[pivot], A[c]);
            std::vector<std::size_t> nonzero;
            for (std::size_t j = c + 1; j <= n; ++j)
                if (sgn(A[c][j]) != 0) nonzero.push_back(j);
            for (std::size_t r = c + 1; r < n; ++r) {
                if (sgn(A[r][c]) == 0) continue;
                const mpq_class factor = A[r][c] / A[c][c];
                for (std::size_t j : nonzero) A[r][j] -= factor * A[c][j];
                A[r][c] = 0;
            }
        }
        std::vector<mpq_class> x(n);
        for (std::size_t c = n; c-- > 0;) {
            mpq_class s = A[c][n];
            for (std::size_t j = c + 1; j < n; ++j)
                if (sgn(A[c][j]) != 0) s -= A[c][j] * x[j];
            x[c] = s / A[c][c];
        }
        return x;
    }

    mpq_class q_;
    std::vector<TExactPiece> pieces_;
};

}  // namespace zantrel::test
