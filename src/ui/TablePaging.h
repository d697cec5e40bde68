#pragma once

#include "ui/Form1.h"

class QScrollBar;

namespace qinghe {

// The keyboard and the mouse wheel page the ledger list and the report as their page bars do.
// The wheel pages the table under the pointer. PgUp, PgDn, Home and End reach the key box, where
// the focus rests, and page the table the operator last worked in: the ledger list until the
// report is chosen, sorted, paged or clicked.
class TablePaging {
public:
    explicit TablePaging(Form1& form);

private:
    enum class Table { Ledger, Report };
    Table tableAt(int panelX) const;
    QScrollBar* pageBar(Table table) const;
    void pageByKey(int key);

    Form1& form_;
    Table lastUsed_ = Table::Ledger;
};

} // namespace qinghe
