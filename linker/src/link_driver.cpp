// link_driver
