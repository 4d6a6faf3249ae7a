// dump_service
