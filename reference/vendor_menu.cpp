/*
 * Runs the vendor menu and, through key 4, the nested product menu; ProductMenu returns into this
 * loop when it ends.
 */
#include "reference/vendor_menu.h"

#include "common/console.h"
#include "reference/product_editor.h"
#include "reference/vendor_editor.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {

void VendorMenu() {
  RunMenuLoop(VendorMenuTable(),
              {{'1', AddVendors}, {'2', ViewVendors}, {'3', DeleteVendor}, {'4', ProductMenu}, {'5', RunHelpViewer}});
  Crt().ClrScr();
}

}  // namespace kovra
