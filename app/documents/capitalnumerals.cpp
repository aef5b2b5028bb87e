#include "app/documents/capitalnumerals.h"

#include <QLocale>
#include <cmath>
#include <optional>

#include "platform/text/vb.h"

namespace documents {

namespace {

struct Amount {
  QString integerDigits;  // without leading zeros; empty below 1
  int cents = 0;
};

// The amount rounded to cents as kv::text::RoundCents rounds (halves away from zero, on the
// decimal the double stands for: 2.675 gives 2.68), done on the shortest decimal digits so that
// it stays exact however long the amount is. Nothing for a value that is not finite.
std::optional<Amount> roundToCents(double a) {
  if (!std::isfinite(a)) return std::nullopt;
  const QString text = QString::number(a, 'f', QLocale::FloatingPointShortest);
  const qsizetype point = text.indexOf(u'.');
  QString whole = point < 0 ? text : text.left(point);
  const QString fraction = (point < 0 ? QString() : text.mid(point + 1)) + QStringLiteral("000");
  int cents = fraction.left(2).toInt();
  if (fraction.at(2) >= u'5' && ++cents == 100) {
    cents = 0;
    qsizetype i = whole.size() - 1;
    for (; i >= 0 && whole.at(i) == u'9'; --i) whole[i] = u'0';
    if (i >= 0)
      whole[i] = QChar(whole.at(i).unicode() + 1);
    else
      whole.prepend(u'1');
  }
  qsizetype lead = 0;
  while (lead < whole.size() && whole.at(lead) == u'0') ++lead;
  return Amount{whole.mid(lead), cents};
}

QChar capitalDigit(int d) {
  static const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
  return digits.at(d);
}

// The unit of the integer digit `place` places left of the ones.
QChar placeUnit(int place) {
  if (place == 0) return u'元';
  switch (place % 4) {
    case 1:
      return u'拾';
    case 2:
      return u'佰';
    case 3:
      return u'仟';
    default:
      return place % 8 == 4 ? u'万' : u'亿';
  }
}

}  // namespace

QString CapitalAmount(const QString& totalText) {
  if (kv::text::ValOutOfRange(totalText)) return {};
  const double v = kv::text::Val(totalText);
  const std::optional<Amount> x = roundToCents(std::fabs(v));
  if (!x) return {};

  QString out;
  if (v < 0) out += u'负';
  // From the first digit above 0 on, every digit is written with its unit, 0 as 零.
  for (qsizetype i = 0; i < x->integerDigits.size(); ++i) {
    out += capitalDigit(x->integerDigits.at(i).digitValue());
    out += placeUnit(static_cast<int>(x->integerDigits.size() - 1 - i));
  }
  out += capitalDigit(x->cents / 10);
  out += u'角';
  out += capitalDigit(x->cents % 10);
  out += u'分';
  return out;
}

}  // namespace documents
