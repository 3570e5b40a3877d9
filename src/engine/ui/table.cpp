/*
 * Fills a table's header and body cell by cell, through views that are reused from one fill to the
 * next. Columns have to be in place before rows, since a row is filled by the columns stored at
 * that moment; the start sets both in that order. A fill also scrolls to the start and only then
 * measures on screen whether the player's own row needs pinning.
 */
#include "engine/ui/table.h"

#include "engine/ui/image.h"
#include "engine/ui/notation.h"
#include "engine/ui/rect.h"
#include "engine/ui/repeater.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/table_declare.h"
#include "engine/ui/text.h"

namespace engine {

RC_RECORD(TableRow) {
    RC_FIELDS(cells, own, color);
}

RC_COMPONENT(TableCell) {
    RC_FIELDS(text, picture);
}

RC_COMPONENT(TableRowView) {
    RC_FIELDS(cells, background, ownColor);
    RC_OPTIONAL(ownMark);
}

RC_COMPONENT(Table) {
    RC_FIELDS(columns, rows, header, body, view);
    RC_OPTIONAL(pinned, picked);
}

void TableCell::Fill(const TableColumn& column, const std::string& value, bool header) {
    Owner().GetOrAdd<Rect>().size.x = column.width.x;
    // The header of a picture column still shows its caption as text.
    const bool showsPicture = column.picture && !header;
    text->Owner().SetActive(!showsPicture);
    picture->Owner().SetActive(showsPicture);
    if (showsPicture) {
        picture->SetPicture(value);
    } else {
        text->align = column.align;
        text->SetText(value);
    }
}

void TableRowView::Fill(const List<TableColumn>& columns, const TableRow& row) {
    // Kept before the first overwrite, because a reused view still wears the colour of the row it
    // showed last.
    if (!kitColor) kitColor = background->color;
    background->color = row.color.value_or(*kitColor);
    if (ownMark) ownMark->SetActive(row.own);
    cells->Resize(columns.Count());
    for (int column = 0; column < columns.Count(); ++column) {
        TableCell& cell = cells->ViewOf<TableCell>(column);
        // A row may have fewer cells than there are columns; with two cells and three columns, the
        // third gets an empty string.
        const std::string& value = row.cells.HasIndex(column) ? row.cells[column] : std::string();
        cell.Fill(columns[column], value, false);
        if (!textColor) textColor = cell.text->color;
        cell.text->color = row.own ? ownColor : *textColor;
    }
}

void TableRowView::FillHeader(const List<TableColumn>& columns) {
    cells->Resize(columns.Count());
    for (int column = 0; column < columns.Count(); ++column)
        cells->ViewOf<TableCell>(column).Fill(columns[column], columns[column].caption, true);
}

void Table::OnWake() {
    if (!picked.Empty()) body->OnPicked([this](int index) { picked(index); });
}

void Table::OnStart() {
    SetColumns(columns);
    Fill(rows);
}

void Table::SetColumns(List<TableColumn> newColumns) {
    columns = std::move(newColumns);
    // Rows on show keep their old cells until the next Fill.
    header->FillHeader(columns);
}

void Table::Fill(List<TableRow> newRows) {
    rows = std::move(newRows);
    body->Fill<TableRowView>(rows, [this](TableRowView& view, const TableRow& row) { view.Fill(columns, row); });
    // A list opens at its start, its first row whole; the player's own row, where the view ends above it, is kept in
    // sight below the list instead.
    view->ScrollToStart();
    Unpin();
    if (!pinned) return;
    const Box shown = ScreenBoxOf(view->Owner());
    for (int index = 0; index < rows.Count(); ++index) {
        if (!rows[index].own) continue;
        const Box row = ScreenBoxOf(body->Row(index));
        // Both corners have to be inside, so a row cut by the edge is pinned too. Of several own
        // rows out of view, the last stays pinned.
        if (!shown.Contains(row.min) || !shown.Contains(row.max)) Pin(rows[index]);
    }
}

void Table::Pin(const TableRow& row) {
    pinned->Owner().Show();
    pinned->Fill(columns, row);
}

void Table::Unpin() {
    if (pinned) pinned->Owner().Hide();
}

TableRowView& Table::RowAt(int index) const {
    return body->ViewOf<TableRowView>(index);
}

}  // namespace engine
