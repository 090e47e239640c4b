/*
 * Ties the library's icon, cursor and bitmap ids to image files, so that code such as
 * ApplyButtonIcon and the tree's drag cursor can ask for them by id alone.
 */
#include "frame/res/Images.h"

#include "frame/LoomerLibApp.h"
#include "frame/res/Resource.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Resources.h"

void RegisterLoomerImages()
{
    // The folder is found from the library's own module, not from the program that loaded it.
    const CString folder = JoinPath(GetModuleFolder(CLoomerLibApp::ModuleAddress()), L"res");
    RegisterIconFile(IDI_HELP, JoinPath(folder, L"help.png"));
    RegisterIconFile(IDI_FIND_TABLE, JoinPath(folder, L"find.png"));
    RegisterIconFile(IDI_DATA_CONNECTION, JoinPath(folder, L"data-connection.png"));
    RegisterIconFile(IDI_TABLE_OR_VIEW, JoinPath(folder, L"table.png"));
    RegisterIconFile(IDI_DATA_CONNECTIONS, JoinPath(folder, L"data-connections.png"));
    RegisterIconFile(IDI_TABLE_GROUP, JoinPath(folder, L"table-group.png"));
    RegisterCursorFile(IDC_DRAG_CURSOR, JoinPath(folder, L"drag-node.png"), CPoint(0, 0));
    RegisterBitmapFile(IDB_JUEL_TREE, JoinPath(folder, L"juel-tree.png"));
}
