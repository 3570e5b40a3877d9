#pragma once

#include <optional>

#include "engine/core/actions.h"
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Image;
class Repeater;
class ScrollView;
class Text;

/// One column of a table.
struct TableColumn {
    std::string caption;
    /// Units, or `fill` for a share of what the other columns leave.
    RectSize width;
    Anchor align;
    /// Its cells name a texture, such as "Currencies/Gold" or a flag, rather than a text.
    bool picture = false;
};

/// One row of a table: a cell for each column, in their order.
struct TableRow {
    List<std::string> cells;
    /// The player's own, which stands out.
    bool own = false;
    /// Its background, for a board that colours rows by place; the kit's own when empty.
    std::optional<Color> color;
};

/// A cell of a table row (`use: ui/table`): a text, or a picture in a picture column.
class TableCell : public Component {
public:
    Handle<Text> text;
    Handle<Image> picture;

    void Fill(const TableColumn& column, const std::string& value, bool header);
};

/// A row of a table, or its header: a cell for each column.
class TableRowView : public Component {
public:
    Handle<Repeater> cells;
    Handle<Image> background;
    /// Shown on the player's own row.
    Handle<Object> ownMark;
    /// Of the texts of the player's own row.
    Color ownColor;

    void Fill(const List<TableColumn>& columns, const TableRow& row);
    /// The captions of the columns.
    void FillHeader(const List<TableColumn>& columns);

private:
    /// What content gave, for the rows that name no colour of their own.
    std::optional<Color> kitColor;
    std::optional<Color> textColor;
};

/// Standings, a group table or a board (`use: ui/table`): a header of the columns' captions over rows that scroll, the
/// player's own row marked. The columns come from content or from code, the rows from code, or from content for a
/// table that never changes. A refill reuses the rows it has made.
class Table : public Component {
public:
    List<TableColumn> columns;
    /// Shown at the start.
    List<TableRow> rows;
    Handle<TableRowView> header;
    /// The rows, each a `TableRowView`.
    Handle<Repeater> body;
    Handle<ScrollView> view;
    /// A row below the others that keeps the player's own place in sight on a long board; hidden until `Pin`, or a
    /// fill whose own row lies beyond the view.
    Handle<TableRowView> pinned;
    /// With the position of the row tapped; rows take taps only when it is given.
    ValueActions picked;

    void SetColumns(List<TableColumn> newColumns);
    /// Shows these rows from the first, and pins the player's own where it lies beyond the view.
    void Fill(List<TableRow> newRows);
    void Pin(const TableRow& row);
    void Unpin();
    /// The row shown at that position.
    TableRowView& RowAt(int index) const;

private:
    void OnWake() override;
    void OnStart() override;
};

}  // namespace engine
