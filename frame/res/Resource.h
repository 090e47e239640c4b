#pragma once
// Resource ids of the library: strings here; dialog, icon, bitmap, cursor and
// menu ids beside them as the designers add them.

#include "platform/core/ResourceIds.h"

// Icons (PNG files in res/ beside the library)
constexpr IconId IDI_HELP{2161};
// The table and view import: its find button and its tree images.
constexpr IconId IDI_FIND_TABLE{2154};
constexpr IconId IDI_DATA_CONNECTION{2155};
constexpr IconId IDI_TABLE_OR_VIEW{2156};
constexpr IconId IDI_DATA_CONNECTIONS{2157};
constexpr IconId IDI_TABLE_GROUP{2158};

// Dialogs and their controls
constexpr DialogId IDD_VIEW_CODE_MODE{2081}; // the code view
constexpr int IDC_EDIT_CODE = 2276;
// The table-metadata designer: main dialog, its three field tabs, source view
constexpr DialogId IDD_DATA_XML{2000};
constexpr DialogId IDD_DATA_NORMAL{2001};
constexpr DialogId IDD_DATA_XML_DISPLAY{2134};
constexpr DialogId IDD_DATA_XML_ADVANCED{2151};
constexpr DialogId IDD_DATA_VIEW_CODE{2082};
// The module designer: main dialog, its eight pages, the forbidden-page notice
constexpr DialogId IDD_MODULE{2044};
constexpr DialogId IDD_MODULE_SOURCE{2046};
constexpr DialogId IDD_MODULE_FUNC_RANGE{2169};
constexpr DialogId IDD_MODULE_PAGE_PC{2055};
constexpr DialogId IDD_MODULE_PAGE_MOBILE{7170};
constexpr DialogId IDD_MODULE_DETAIL{2108};
// The detail-tables page: one detail table's settings, its direct and its
// indirect relation
constexpr DialogId IDD_MODULE_DETAIL_DATA{2107};
constexpr DialogId IDD_DETAIL_RELATION{2111};
constexpr DialogId IDD_DETAIL_RELATION_INDIRECT{2124};
constexpr DialogId IDD_MODULE_TREE_DATA{2125};
constexpr DialogId IDD_MODULE_TREE_PAGE{2126};
constexpr DialogId IDD_MODULE_WORKFLOW{2143};
constexpr DialogId IDD_DISABLE_PAGE_INFO{2172};
// The mobile pages: list, insert and update, detail, the list's other
// settings, and the list-item template wizard
constexpr DialogId IDD_MODULE_PAGE_MOBILE_LIST{2135};
constexpr DialogId IDD_MODULE_PAGE_MOBILE_MODIFY{2136};
constexpr DialogId IDD_MODULE_PAGE_MOBILE_DETAIL{2071};
constexpr DialogId IDD_MODULE_PAGE_MOBILE_OTHER{2171};
constexpr DialogId IDD_MODULE_TEMPLATE_SEL{2096};

// Cursors
constexpr CursorId IDC_DRAG_CURSOR{2106}; // a node dragged out of a tree

// Strings
constexpr StringId IDS_DATATYPE_DATE{2023};
constexpr StringId IDS_DATATYPE_DATETIME{2024};
constexpr StringId IDS_DATATYPE_DECIMAL{2025};
constexpr StringId IDS_DATATYPE_DOUBLE{2026};
constexpr StringId IDS_DATATYPE_INT{2029};
constexpr StringId IDS_DATATYPE_LONG{2030};
constexpr StringId IDS_DATATYPE_MONEY{2031};
constexpr StringId IDS_DATATYPE_SHORT{2032};
constexpr StringId IDS_DATATYPE_STRING{2033};
constexpr StringId IDS_DATATYPE_TEXT{2034};
constexpr StringId IDS_TAB_GENERAL{2036};
constexpr StringId IDS_TAB_DISPLAY_LAYOUT{2037};
constexpr StringId IDS_TAB_ADVANCED{2038};
constexpr StringId IDS_LIST_CONNECTIONS_FAILED{2043};
constexpr StringId IDS_SELECT_CONNECTION{2046};
constexpr StringId IDS_SET_TABLE_NAME{2047};
constexpr StringId IDS_GET_TABLE_FIELDS_FAILED{2051};
constexpr StringId IDS_LENGTH_FIXED{2053};
constexpr StringId IDS_LENGTH_RANGE{2054};
constexpr StringId IDS_DATE_UNLIMITED{2055};
constexpr StringId IDS_DATE_NOT_AFTER_TODAY{2056};
constexpr StringId IDS_DATE_RANGE{2057};
constexpr StringId IDS_DATE_RANGE_RULES{2058};
constexpr StringId IDS_CONFIRM_SWITCH_CHECK_KIND{2059};
constexpr StringId IDS_FIELD_ID_RULES{2060};
constexpr StringId IDS_DATE_AFTER_FIELD{2061};
constexpr StringId IDS_DUPLICATE_FIELD_ID{2062};
constexpr StringId IDS_DUPLICATE_DISPLAY_NAME{2063};
constexpr StringId IDS_UNIQUENESS_CHECK{2064};
constexpr StringId IDS_KIND_METADATA{2066};
constexpr StringId IDS_KIND_DATA_VIEW{2068};
constexpr StringId IDS_WRITE_XML_FAILED{2069};
constexpr StringId IDS_ASK_SAVE_CHANGES{2070};
constexpr StringId IDS_DELETE_VALUE_REQUIRED{2071};
constexpr StringId IDS_PRODUCT_NAME{2072};
constexpr StringId IDS_SEARCH_MAX_ROWS_INVALID{2074};
constexpr StringId IDS_RIGHT_NONE{2075};
constexpr StringId IDS_DISPLAY_NAME_REQUIRED{2082};
constexpr StringId IDS_NUMBER_CHECK_RULES{2083};
constexpr StringId IDS_FIXED_LENGTH_RULES{2084};
constexpr StringId IDS_RANGE_LENGTH_RULES{2085};
constexpr StringId IDS_NO_CONNECTION_SET{2086};
constexpr StringId IDS_NO_METADATA_SET{2088};
constexpr StringId IDS_NO_DATA_VIEW_SET{2089};
constexpr StringId IDS_UNKNOWN_KIND{2090};
constexpr StringId IDS_CODE_FIELD_EMPTY{2092};
constexpr StringId IDS_DISPLAY_FIELD_EMPTY{2093};
constexpr StringId IDS_ASK_SAVE_CHANGES_OF{2095};
constexpr StringId IDS_CASCADE_FIELD_SETTINGS{2101};
constexpr StringId IDS_PAGE_TITLE_REQUIRED{2102};
constexpr StringId IDS_CASCADE_FIELD_RULES{2103};
constexpr StringId IDS_RIGHT_USER{2104};
constexpr StringId IDS_RIGHT_ORGANISATION{2105};
constexpr StringId IDS_RIGHT_SUBORDINATE_USERS{2106};
constexpr StringId IDS_RIGHT_SUBORDINATE_ORGANISATIONS{2107};
constexpr StringId IDS_RIGHT_SUBORDINATE_ORGANISATION_USERS{2108};
constexpr StringId IDS_RIGHT_OTHER_KIND{2109};
constexpr StringId IDS_OPEN_POPUP{2110};
constexpr StringId IDS_OPEN_CURRENT_WINDOW{2111};
constexpr StringId IDS_AFTER_SAVE_LIST_PAGE{2114};
constexpr StringId IDS_AFTER_SAVE_INSERT_PAGE{2115};
constexpr StringId IDS_AFTER_SAVE_UPDATE_PAGE{2116};
constexpr StringId IDS_AFTER_SAVE_DETAIL_PAGE{2117};
constexpr StringId IDS_AFTER_SAVE_CUSTOM_PAGE{2118};
constexpr StringId IDS_SAVE{2121};
constexpr StringId IDS_PAGE_SETTINGS_RULES{2122};
constexpr StringId IDS_TITLE_NEW{2124};
constexpr StringId IDS_TITLE_EDIT{2125};
constexpr StringId IDS_KIND_MODULE{2126};
constexpr StringId IDS_DATA_TYPE_REQUIRED{2127};
constexpr StringId IDS_MASK_ALL{2130};
constexpr StringId IDS_MASK_TAIL{2131};
constexpr StringId IDS_MASK_MIDDLE{2132};
constexpr StringId IDS_MASK_HEAD{2133};
constexpr StringId IDS_METADATA_HAS_NO_TREE{2136};
constexpr StringId IDS_PRIMARY_KEY_REQUIRED{2137};
constexpr StringId IDS_DECIMALS_REQUIRED{2138};
constexpr StringId IDS_TEMPLATE_FIELD_REQUIRED{2139};
constexpr StringId IDS_SELECT_METADATA_FIRST{2140};
constexpr StringId IDS_ORDER_BY_CUE{2142};
constexpr StringId IDS_FILTER_CUE{2143};
constexpr StringId IDS_ROW_LAYOUT_CUE{2145};
constexpr StringId IDS_TREE_FIELDS_MUST_DIFFER{2146};
constexpr StringId IDS_MODEL_SINGLE_TABLE{2148};
constexpr StringId IDS_MODEL_MASTER_DETAIL{2149};
constexpr StringId IDS_MODEL_TREE{2151};
constexpr StringId IDS_CONFIRM_CHANGE_METADATA{2154};
constexpr StringId IDS_ASK_KEEP_FORM_SETTINGS{2155};
constexpr StringId IDS_OPERATION_COLUMN_TITLE_REQUIRED{2156};
constexpr StringId IDS_OPERATION_COLUMN_WIDTH_RANGE{2157};
constexpr StringId IDS_TAB_BUSINESS_TABLES{2158};
constexpr StringId IDS_TAB_VARIABLES{2159};
constexpr StringId IDS_KIND_WF_CREATOR{2160};
constexpr StringId IDS_KIND_WF_CONTENT{2161};
constexpr StringId IDS_KIND_WF_PROCESS{2162};
constexpr StringId IDS_WORKFLOW_START{2163};
constexpr StringId IDS_WORKFLOW_NAME_NOT_SET{2165};
constexpr StringId IDS_WORKFLOW_BUTTON_REQUIRED{2166};
constexpr StringId IDS_FILL_ALL{2168};
constexpr StringId IDS_FILL_MAIN_ONLY{2169};
constexpr StringId IDS_LAYOUT_MAIN_TABLE{2170};
constexpr StringId IDS_LAYOUT_TILED{2171};
constexpr StringId IDS_LAYOUT_TABLE{2172};
constexpr StringId IDS_EDIT_MODE_INSERT{2173};
constexpr StringId IDS_EDIT_MODE_UPDATE{2174};
constexpr StringId IDS_COLUMN_NUMBER{2175};
constexpr StringId IDS_COLUMN_FIELD_NAME{2176};
constexpr StringId IDS_COLUMN_DEFAULT_VALUE{2177};
constexpr StringId IDS_COLUMN_OPERATION{2178};
constexpr StringId IDS_BUTTON_SETTINGS{2179};
constexpr StringId IDS_CONFIRM_DELETE_ROWS{2180};
constexpr StringId IDS_FIELD_NAME_REQUIRED_SELECT{2181};
constexpr StringId IDS_DEFAULT_VALUE_REQUIRED{2182};
constexpr StringId IDS_FIND{2183};
constexpr StringId IDS_TABLE_SEARCH_CUE{2184};
constexpr StringId IDS_DATA_CONNECTIONS{2185};
constexpr StringId IDS_GROUP_TABLES{2186};
constexpr StringId IDS_GROUP_VIEWS{2187};
constexpr StringId IDS_FIELD_NAME_REQUIRED{2188};
constexpr StringId IDS_DUPLICATE_FIELD_NAME{2189};
constexpr StringId IDS_FIELD{2190};
constexpr StringId IDS_IMPORT_OR_ADD_FIELDS_FIRST{2193};
constexpr StringId IDS_CONFIRM_DELETE_FIELD{2194};
constexpr StringId IDS_FIELD_LIST_EMPTY{2195};
constexpr StringId IDS_LENGTH_LIMIT{2196};
constexpr StringId IDS_DIALOG_SIZE_RULES{2198};
constexpr StringId IDS_OPERATIONS_REGULAR{2199};
constexpr StringId IDS_OPERATIONS_NONE{2200};
constexpr StringId IDS_NO_ROW_OPERATIONS{2204};
constexpr StringId IDS_OPEN_MODE_CURRENT{2207};
constexpr StringId IDS_OPEN_MODE_POPUP{2208};
constexpr StringId IDS_OPEN_MODE_NEW_WINDOW{2209};
constexpr StringId IDS_POSITION_ROW{2210};
constexpr StringId IDS_POSITION_GLOBAL{2211};
constexpr StringId IDS_OPERATION_NAME_REQUIRED{2212};
constexpr StringId IDS_LINK_ADDRESS_REQUIRED{2213};
constexpr StringId IDS_TAB_LIST_OPERATIONS{2214};
constexpr StringId IDS_TAB_DETAIL_OPERATIONS{2215};
constexpr StringId IDS_ONE_OPERATION_REQUIRED{2216};
constexpr StringId IDS_OPERATION_USED_BY_ROW_RIGHT{2217};
constexpr StringId IDS_TAB_LIST_PAGE{2218};
constexpr StringId IDS_TAB_INSERT_PAGE{2219};
constexpr StringId IDS_TAB_UPDATE_PAGE{2220};
constexpr StringId IDS_TAB_DETAIL_PAGE{2221};
constexpr StringId IDS_SPACING_NONE{2222};
constexpr StringId IDS_SPACING_LINE{2223};
constexpr StringId IDS_SPACING_BORDER{2224};
constexpr StringId IDS_PAGE_FORBIDDEN{2225};
constexpr StringId IDS_OPERATION_DISPLAY_NAME_REQUIRED{2226};
constexpr StringId IDS_SET_METADATA_FIRST{2227};
constexpr StringId IDS_ADDED_COLUMN_NUMBER{2228};
constexpr StringId IDS_ADDED_COLUMN_FIELD_NAME{2229};
constexpr StringId IDS_ADDED_COLUMN_FIELD_VALUE{2230};
constexpr StringId IDS_ADDED_COLUMN_OPERATION{2231};
constexpr StringId IDS_TAB_ADDED_INFO{2232};
constexpr StringId IDS_FIELD_VALUE_REQUIRED{2233};
constexpr StringId IDS_EDIT_PAGES_MAX_COLUMNS{2234};
constexpr StringId IDS_DETAIL_PAGE_MAX_COLUMNS{2235};
constexpr StringId IDS_CONFIRM_TEXT_LABEL{2328};
constexpr StringId IDS_CONFIRM_TEXT_CUE{2329};
// Our own: a host that gave no save callback.
constexpr StringId IDS_NO_SAVE_CALLBACK{9001};
// Our own: a save whose text our own reader refuses.
constexpr StringId IDS_SAVE_DOES_NOT_READ{9128};
// Our own: names or comments a host listed held characters XML cannot hold.
constexpr StringId IDS_HOST_TEXT_FITTED{9134};
// Our own: a save whose text holds a character XML cannot hold.
constexpr StringId IDS_SAVE_HOLDS_UNFIT_CHARACTER{9135};
// Our own: a save whose text does not read back, told by the element that
// holds what the reader refused, and what that is.
constexpr StringId IDS_SAVE_ELEMENT_DOES_NOT_READ{9136};
constexpr StringId IDS_READ_BACK_ATTRIBUTE{9137};
constexpr StringId IDS_READ_BACK_TEXT{9138};
constexpr StringId IDS_READ_BACK_EMPTY_TEXT{9139};
constexpr StringId IDS_READ_BACK_SAME_ID{9140};
constexpr StringId IDS_READ_BACK_REFERENCE{9141};
constexpr StringId IDS_READ_BACK_LACKS{9142};
constexpr StringId IDS_READ_BACK_ELEMENT{9143};
constexpr StringId IDS_READ_BACK_NOT_TAKEN{9144};
constexpr StringId IDS_READ_BACK_NOT_CLOSED{9145};
// Our own: names of tables or views a host listed held characters XML
// cannot hold.
constexpr StringId IDS_HOST_TABLES_FITTED{9146};
// Our own: where the edits of a save refused as above stay (the designer, or
// the code view, whose 取消 drops them), and the reader's reasons in words.
constexpr StringId IDS_EDITS_STAY_IN_DESIGNER{9171};
constexpr StringId IDS_EDITS_STAY_IN_CODE_VIEW{9172};
constexpr StringId IDS_READ_BACK_NOT_XML{9173};
constexpr StringId IDS_READ_BACK_NOT_NAMESPACE_XML{9174};
constexpr StringId IDS_READ_BACK_OUTSIDE_ROOT{9175};
constexpr StringId IDS_READ_BACK_BAD_CHARACTER{9176};
constexpr StringId IDS_READ_BACK_BARE_AMPERSAND{9177};
constexpr StringId IDS_READ_BACK_BAD_TAG{9178};
constexpr StringId IDS_READ_BACK_ROOT_NOT_CLOSED{9179};

// The expression editor
constexpr DialogId IDD_DATA_CONTROL_JUEL{2097};
constexpr BitmapId IDB_JUEL_TREE{2104}; // 16 x 16 images: 0 folder, 18 function, 42 field; red is transparent
constexpr int IDC_JUEL_SEARCH = 2004;
constexpr int IDC_JUEL_FIND = 2007;
constexpr int IDC_JUEL_TAB = 2196;
constexpr int IDC_JUEL_DESCRIPTION = 2306;
constexpr int IDC_JUEL_FUNCTION_TREE = 2307;
constexpr int IDC_JUEL_CONTEXT_TREE = 2308;
constexpr int IDC_JUEL_EXPRESSION = 2309;
constexpr int IDC_JUEL_OK = 2310;
