// link_map
