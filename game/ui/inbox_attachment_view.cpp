/*
 * Fills the texts from a catalog item or a plain code with an amount, remembers what is shown, and
 * calls onDone before returning.
 */
#include "game/ui/inbox_attachment_view.h"

#include "game/data/catalog_item_def.h"
#include "platform/core/text_format.h"

void InboxAttachmentView::Show(const CatalogItemDef& item, Callback onDone) {
    shown_ = item.ItemId;
    if (NameText) NameText->setText(item.get_DisplayName());
    // Clears the amount an earlier code may have left.
    if (AmountText) AmountText->setText({});
    if (onDone) onDone();
}

void InboxAttachmentView::Show(const std::string& code, std::int32_t amount, Callback onDone) {
    shown_ = code;
    if (NameText) NameText->setText(code);
    if (AmountText) AmountText->setText(platform::Format(kAmountFormat, {amount}));
    if (onDone) onDone();
}
