/*
 * Picks one of three word forms for a count in two steps: the language's rule gives an abstract
 * form, which then selects the caller's text.
 */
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
      // The teens are tested before the last digit: 111 has last two digits 11 and takes Many,
      // while 21 takes One and 22 Few.
      if (lastTwo >= 11 && lastTwo <= 19) return PluralForm::Many;
      if (last == 1) return PluralForm::One;
      if (last >= 2 && last <= 4) return PluralForm::Few;
      return PluralForm::Many;
    }
    case PluralRule::OneOther:
      break;
  }
  // Zero and negative counts take the second form here.
  return count == 1 ? PluralForm::One : PluralForm::Few;
}

std::string_view ChoosePluralText(std::string_view languageCode, int count, std::string_view form1,
                                  std::string_view form2, std::string_view form5) {
  switch (ChoosePluralForm(FindLanguage(languageCode).plural, count)) {
    case PluralForm::One: return form1;
    case PluralForm::Few: return form2;
    case PluralForm::Many: return form5;
  }
  // Reached only by a value outside the enumerators.
  return form2;
}
