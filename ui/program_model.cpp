/*
 * Constructs the program's form with the user's locale decimal separator.
 */
#include "ui/program_model.h"

#include <QLocale>

namespace ui {

// m_random is declared first, so it is built before m_form is given it.
ProgramModel::ProgramModel()
    : m_form(m_random, QLocale().decimalPoint().toStdString())
{}

} // namespace ui
