#include "text/PluralForms.h"

PluralForm ChoosePluralForm(PluralRule rule, int count) {
  switch (rule) {
    case PluralRule::SingleForm:
      return PluralForm::One;
    case PluralRule::OneTwoMany:
      return count == 1 ? PluralForm::One : count == 2 ? PluralForm::Few : PluralForm::Many;
    case PluralRule::OneFewMany: {
      // Truncating remainders keep the sign, so zero and every negative count
      // fall through to form 5.
      const int lastTwo = count % 100;
      const int last = count % 10;
      if (lastTwo >= 11 && lastTwo <= 19) return PluralForm::Many;
      if (last == 1) return PluralForm::One;
      if (last >= 2 && last <= 4) return PluralForm::Few;
      return PluralForm::Many;
    }
    case PluralRule::OneOther:
      break;
  }
  return count == 1 ? PluralForm::One : PluralForm::Few;
}
