/*
 * Holds a fixed colour table and looks rows up by colour. fabricColourRows exposes the table
 * itself, fabricColour turns a row's key into a number, and findFabricColourRow compares those
 * numbers, so letter case in a key does not matter to a search. The index it returns counts from 0
 * and fits the span from fabricColourRows.
 */
#include "settings/FabricColours.h"

#include "settings/core/IniValues.h"

#include <array>

namespace hoop {

namespace {

// The size is fixed at 85: a row too many does not compile, but a row too few would leave a last
// element with null pointers. Thread numbers are not unique, since 800 stands on both the first
// and the last row.
constexpr std::array<FabricColourRow, 85> kRows{{
    {"FeFeFe", "800"},
    {"000000", "900"},
    {"A52350", "194"},
    {"8C3741", "196"},
    {"EB230A", "700"},
    {"BE3200", "701"},
    {"FAC6D9", "1042"},
    {"F79BBD", "1044"},
    {"F08737", "171"},
    {"F07D28", "172"},
    {"F07314", "173"},
    {"F5501F", "174"},
    {"E1690F", "1051"},
    {"EB4B05", "1053"},
    {"F5CDA5", "732"},
    {"A05F3C", "736"},
    {"9B3728", "737"},
    {"782D28", "738"},
    {"3C280F", "739"},
    {"CD7369", "743"},
    {"8F866C", "762"},
    {"DEC0AA", "806"},
    {"D5A888", "807"},
    {"AFAA8C", "812"},
    {"A08250", "844"},
    {"E2C5CA", "002"},
    {"5569A6", "683"},
    {"EBB91E", "503"},
    {"F5F0B9", "520"},
    {"EBB92D", "523"},
    {"F09128", "525"},
    {"FAD796", "531"},
    {"F57D2D", "534"},
    {"F8F5C6", "539"},
    {"F5EB55", "543"},
    {"EBDC2D", "546"},
    {"055A14", "200"},
    {"91C3AA", "203"},
    {"6E7832", "2014"},
    {"5F6E50", "2015"},
    {"5FB90A", "228"},
    {"55A005", "229"},
    {"469150", "247"},
    {"4B8741", "248"},
    {"00D2A0", "253"},
    {"5AA58C", "254"},
    {"05876E", "255"},
    {"006E73", "257"},
    {"A0C855", "274"},
    {"0C3000", "278"},
    {"787832", "285"},
    {"829B55", "288"},
    {"374F73", "464"},
    {"8C8C96", "485"},
    {"8F9093", "469"},
    {"C3C3C3", "482"},
    {"BEBEC3", "483"},
    {"9696A0", "484"},
    {"8C8C96", "485"},
    {"6E6E78", "486"},
    {"91D2BE", "2041"},
    {"288C82", "293"},
    {"9EBCBF", "300"},
    {"85C4D1", "3015"},
    {"6E91C8", "303"},
    {"23325A", "306"},
    {"32417D", "307"},
    {"7EA8CE", "311"},
    {"87A5D2", "332"},
    {"3C507D", "333"},
    {"283250", "334"},
    {"1E2841", "335"},
    {"788CB4", "353"},
    {"1E2350", "356"},
    {"232D5F", "357"},
    {"191E41", "358"},
    {"6E96BE", "363"},
    {"3C5587", "365"},
    {"504196", "366"},
    {"463C87", "368"},
    {"91D7D7", "369"},
    {"0247A6", "375"},
    {"1A2B78", "645"},
    {"160C54", "669"},
    {"FFFFFF", "800"},
}};

} // namespace

std::span<const FabricColourRow> fabricColourRows()
{
    // The span points at constants that live as long as the program, so callers may keep it.
    return kRows;
}

std::uint32_t fabricColour(const FabricColourRow& row)
{
    // Every key of the list is six hexadecimal digits, so this always reads.
    return parseIniColor(row.key).value_or(0);
}

int findFabricColourRow(std::uint32_t colour)
{
    // The first match wins, so 8C8C96 gives index 53 and never its repeat at 58.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (fabricColour(kRows[i]) == colour) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace hoop
