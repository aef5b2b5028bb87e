/*
 * Keeps one constant set of traits for each counter mode and returns the one asked for. A field
 * that a set does not name takes its default from PosModeTraits, so changing a default in the
 * header changes each mode that leaves it out. The initializers must follow the order in which the
 * fields are declared.
 */
#include "app/counter/posmode.h"

namespace counter {

// The four sets are built on the first call and live until the program ends, so a caller may keep
// the reference.
const PosModeTraits& posModeTraits(PosMode mode) {
  // Names only its mode and texts: the defaults are the behaviour of the sales counter.
  static const PosModeTraits sale{.mode = PosMode::Sale,
                                  .formName = QStringLiteral("Fpos"),
                                  .caption = QStringLiteral("POS系统"),
                                  .pageSlipTitle = QStringLiteral("商品销售单")};
  // Takes exact codes only and empties the box after a miss, ready for the next scan. The counter
  // keys stay on by default.
  static const PosModeTraits returns{.mode = PosMode::Returns,
                                     .formName = QStringLiteral("Fpos4"),
                                     .caption = QStringLiteral("商品退换"),
                                     .pageSlipTitle = QStringLiteral("商品退换单"),
                                     .entryByName = false,
                                     .customerListKeysPick = false,
                                     .productMissMessage = QStringLiteral("条形码录入错误！"),
                                     .missEmptiesCode = true,
                                     .walkInNameLooksUp = true,
                                     .newCustomerByTelephone = false};
  // Opens on the slip handed over and checks its balance before allowing changes. This is the only
  // mode where Enter applies the price and leaving the box applies the discount.
  static const PosModeTraits editor{.mode = PosMode::Editor,
                                    .formName = QStringLiteral("Fpos1"),
                                    .caption = QStringLiteral("POS系统"),
                                    .pageSlipTitle = QStringLiteral("商品销售单"),
                                    .entryByName = false,
                                    .entryOnEnter = true,
                                    .newSlipFocusOnCode = true,
                                    .productMissMessage = QStringLiteral("条形码录入错误！"),
                                    .missEmptiesCode = true,
                                    .customerLookup = false,
                                    .newCustomerByTelephone = false,
                                    .recentSaleAlways = true,
                                    .loadsHandedSlip = true,
                                    .checksBalance = true,
                                    .counterKeys = false,
                                    .helpButton = false,
                                    .invoicedTotalShown = false,
                                    .priceOnEnter = true,
                                    .discountOnLeave = true};
  // Loads a handed slip as the editor does, but needs no balance check because readOnly rules out
  // changes.
  static const PosModeTraits viewer{.mode = PosMode::Viewer,
                                    .formName = QStringLiteral("Fpos2"),
                                    .caption = QStringLiteral("POS系统"),
                                    .pageSlipTitle = QStringLiteral("商品销售单"),
                                    .entryByName = false,
                                    .newSlipFocusOnCode = true,
                                    .customerLookup = false,
                                    .newCustomerByTelephone = false,
                                    .loadsHandedSlip = true,
                                    .readOnly = true,
                                    .counterKeys = false,
                                    .storedValues = true};
  switch (mode) {
    case PosMode::Returns:
      return returns;
    case PosMode::Editor:
      return editor;
    case PosMode::Viewer:
      return viewer;
    // Sale leaves the switch for the return below, which also gives any value outside the
    // enumeration a valid set.
    case PosMode::Sale:
      break;
  }
  return sale;
}

}  // namespace counter
