#pragma once
// A solved continuous mullion as one JSON object, every number at full
// precision, for another program to check.

#include <string>

#include "chain_input.h"
#include "chain_solution.h"

namespace zantrel {

// Numbers are JSON numbers with 17 significant digits of the value stored as
// a double, trailing zeros dropped (0.5 -> 0.5, 0.3 -> 0.29999999999999999);
// lengths in m, forces in kN, moments in kN*m,
// deflections (magnitudes) in mm, stresses in N/mm^2, as the solution holds
// them. The object, written on one line:
//   {"model":"chain","storeys":3,"heights":[3.3,...],"joint":..,["La":..,]
//    "loads":{"q":..,"qk":..,"qG":..,"EI":..},
//    "supports":[{"z":..,"R":..},...],"joints":[{"z":..,"V":..},...],
//    "spans":[{"from":..,"to":..,"M_max":..,"z_M_max":..,"M_min":..,"z_M_min":..,
//              "deflection":..,"z_deflection":..,"length":..,"limit":..,
//              "overhang":false,"deflection_ok":true},...],
//    "pieces":[{"storey":1,"N":..,"M":..,"z_M":..,"sigma":..,"strength_ok":true},...],
//    "governing_storey":1,"deflection_ok":true,"strength_ok":true}
// EI is in kN*m^2.
std::string ChainResultJson(const TChainInput& input, const TChainResult& result);

// One number as the object writes it: 0.1 -> 0.10000000000000001,
// 294 -> 294, -1.5e-7 -> -1.4999999999999999e-07, whatever the locale.
std::string JsonNumber(double x);

}  // namespace zantrel
