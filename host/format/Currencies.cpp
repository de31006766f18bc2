/*
 * Looks up currencies by their three-letter code in a table fixed at compile time and gives the
 * text that stands for one beside an amount. findCurrency returns a copy of a table entry, and
 * currencySymbol works on that entry alone without consulting the table again. There is no state
 * that changes, so calls may come in any order.
 */
#include "Currencies.h"

#include "Text.h"

#include <algorithm>
#include <array>

namespace dvn::format::detail {
namespace {

// The first entry is also the default for an empty code, so United States dollar must stay in
// front. After it the codes run alphabetically to ZAR and then start over at ARS, so the table as
// a whole is not sorted and cannot be searched by halving. The array takes its size from the list,
// so a new entry needs no count changed.
constexpr std::array kCurrencies{
    Currency{"United States dollar", "USD"},
    Currency{"Austrian schilling", "ATS"},
    Currency{"Australian dollar", "AUD"},
    Currency{"Belgian franc", "BEF"},
    Currency{"Canadian dollar", "CAD"},
    Currency{"Swiss franc", "CHF"},
    Currency{"Chinese yuan renminbi", "CNY"},
    Currency{"German mark", "DEM"},
    Currency{"Danish krone", "DKK"},
    Currency{"Spanish peseta", "ESP"},
    Currency{"Finnish markka", "FIM"},
    Currency{"French franc", "FRF"},
    Currency{"British pound sterling", "GBP"},
    Currency{"Greek drachma", "GRD"},
    Currency{"Hong Kong dollar", "HKD"},
    Currency{"Hungarian forinth", "HUF"},
    Currency{"Indonesian rupiah", "IDR"},
    Currency{"Irish punt", "IEP"},
    Currency{"Israeli shekel", "ILS"},
    Currency{"Italian lira", "ITL"},
    Currency{"Japanese yen", "JPY"},
    Currency{"Korean won", "KRW"},
    Currency{"Luxembourgian franc", "LUF"},
    Currency{"Mexican peso", "MXN"},
    Currency{"Malaysian ringgit", "MYR"},
    Currency{"Dutch guilder", "NLG"},
    Currency{"Norwegian krone", "NOK"},
    Currency{"New Zealand dollar", "NZD"},
    Currency{"Philippine peso", "PHP"},
    Currency{"Polish zloty", "PLZ"},
    Currency{"Portuguese escudo", "PTE"},
    Currency{"Romanian leu", "ROL"},
    Currency{"Russian rouble", "RUR"},
    Currency{"Swedish kroner", "SEK"},
    Currency{"Singapore dollar", "SGD"},
    Currency{"Thai baht", "THB"},
    Currency{"Taiwan dollar", "TWD"},
    Currency{"European Currency Unit", "XEU"},
    Currency{"Yugoslavian dinar", "YUN"},
    Currency{"South African rand", "ZAR"},
    Currency{"Argentinian peso", "ARS"},
    Currency{"Bermudian dollar", "BMD"},
    Currency{"Bolivian boliviano", "BOB"},
    Currency{"Brazilian cruzeiro real", "BRR"},
    Currency{"Bahamanian dollar", "BSD"},
    Currency{"Chilean peso", "CLP"},
    Currency{"Columbian peso", "COP"},
    Currency{"Costa Rican colon", "CRC"},
    Currency{"Czech koruna", "CZK"},
    Currency{"Dominican peso", "DOP"},
    Currency{"Ecuadorean sucre", "ECS"},
    Currency{"Egyptian pound", "EGP"},
    Currency{"Honduran lempira", "HNL"},
    Currency{"Indian rupee", "INR"},
    Currency{"Jamaican dollar", "JMD"},
    Currency{"Jordanian dinar", "JOD"},
    Currency{"Kuwaiti dinar", "KWD"},
    Currency{"Macanese pataca", "MOP"},
    Currency{"Nicaraguan cordoba oro", "NIO"},
    Currency{"Panamanian balboa", "PAB"},
    Currency{"Peruvian nuevo sol", "PEN"},
    Currency{"Pakistani rupee", "PKR"},
    Currency{"Paraguayan guarani", "PYG"},
    Currency{"Saudi riyal", "SAR"},
    Currency{"Slovenian tolar", "SIT"},
    Currency{"Slovakian koruna", "SKK"},
    Currency{"El Salvadoran colon", "SVC"},
    Currency{"Turkish lira", "TRL"},
    Currency{"Trinidad and Tobago dollar", "TTD"},
    Currency{"Uruguayan peso uruguayo", "UYU"},
    Currency{"Venezuelan bolivar", "VEB"},
    Currency{"Vietnamese dong", "VND"},
};

}  // namespace

// An empty code means the default currency, while an unknown one gives nullopt, so callers can
// tell the two apart. EUR, for one, is not in the table and gives nullopt.
std::optional<Currency> findCurrency(std::string_view iso) {
  if (iso.empty()) return kCurrencies.front();
  // Walks the table from the front and stops at the first match, so a repeated code further down
  // would never be found. Letter case does not matter, and the result carries the table's
  // spelling: "usd" finds the entry whose code is "USD".
  auto it =
      std::ranges::find_if(kCurrencies, [&](const Currency& c) { return equalNoCase(c.iso, iso); });
  if (it == kCurrencies.end()) return std::nullopt;
  return *it;
}

std::string currencySymbol(const Currency& currency) {
  // This comparison does respect case, which works for entries from findCurrency because the table
  // holds its codes in capitals. Other currencies get their code and a space that keeps it apart
  // from what follows: the German mark gives "DEM ".
  return currency.iso == "USD" ? "$" : std::string(currency.iso) + " ";
}

}  // namespace dvn::format::detail
