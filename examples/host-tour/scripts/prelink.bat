@echo prelink
