#pragma once
// The query texts the list pickers may run. A list picker never runs a text that was put
// together from what a user typed: its query is a FixedSql, which only a string literal (or
// another constexpr character array) converts to, checked by the compiler. A value the user
// typed goes into such a query as a bound parameter ("?"), and into a LIKE pattern escaped
// with kv::db::likeEscape ("LIKE ? ESCAPE '\'").
#include <QString>
#include <cstddef>
#include <optional>

namespace masterdata {

class FixedSql {
 public:
  // Only a constant array of characters converts: a pointer, a std::string or a QString
  // do not, and an array whose contents are not known to the compiler fails to compile.
  template <std::size_t N>
  consteval FixedSql(const char (&text)[N]) : text_(text), size_(N - 1) {
    if (N == 0 || text[N - 1] != '\0') throw "FixedSql needs a NUL-terminated literal";
  }

  QString text() const { return QString::fromUtf8(text_, static_cast<qsizetype>(size_)); }

 private:
  const char* text_;
  std::size_t size_;
};

// The brand list that the product card and the report windows offer behind their brand
// button, with its caption. The brand name comes back in selname, the code in selbm.
inline constexpr FixedSql kBrandListSql =
    " select lpbm as 品牌编码,lpname as 品牌名称 from lp order by lpname COLLATE GBK";
inline const QString kBrandListCaption = QStringLiteral("品牌选择");

// The lists of the reference picker, chosen by kind.
inline const QString kReferPerson = QStringLiteral("Person");  // staff: code, name
inline const QString kReferWarehouse =
    QStringLiteral("Warehouse");  // warehouses: code, name, address

struct ReferList {
  FixedSql sql;
  QString caption;
};

// The list of a kind; the kind is compared with its surrounding blanks removed and without
// regard to letter case. Any other kind ("customer" among them) has no list.
std::optional<ReferList> referList(const QString& kind);

}  // namespace masterdata
