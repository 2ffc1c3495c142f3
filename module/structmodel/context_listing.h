// The document-preparation context's lists of the tables and list elements that the objects
// tree makes: an object lists itself when made and takes itself out when deleted, so that the
// lists never refer to an object that its story already deleted.
#pragma once

namespace vlmx {

class CTable;
class CListsAndParas;

/// Appends the table to the request's table list; nothing outside a request with a context.
void ListInContext(CTable& table);
/// Takes the table out of the request's table list and its list of tables without body rows.
void UnlistFromContext(const CTable& table);
/// Appends the list element to the request's list of list elements.
void ListInContext(CListsAndParas& list);
/// Takes the list element out of the request's list of list elements.
void UnlistFromContext(const CListsAndParas& list);

}  // namespace vlmx
