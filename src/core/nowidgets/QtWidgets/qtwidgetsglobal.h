// The core library never uses widgets: it asks the user only through Prompter.
#error "Qt Widgets used in fundlark_core; move this code to src/ui"
